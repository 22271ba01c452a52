#pragma once
/// What touched: a collider may hang under a body on another object, and the reaction lives on either.
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"

namespace game {

/// A component of that kind on the collider's object, else on its body's.
template <class T> T* OnBodyOrSelf(engine::Collider2D& c) {
    if (T* t = c.object().GetComponent<T>()) return t;
    engine::Rigidbody2D* body = c.AttachedRigidbody();
    return body ? body->object().GetComponent<T>() : nullptr;
}

} // namespace game
