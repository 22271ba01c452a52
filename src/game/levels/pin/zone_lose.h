#pragma once
/// Out of play: what falls in here is hidden, and the level judges again.
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"

namespace engine {
template <class T> class Type;
}

namespace game {

class ZoneLose final : public engine::Component, public engine::CollisionListener2D {
public:
    static void Describe(engine::Type<ZoneLose>& type);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
