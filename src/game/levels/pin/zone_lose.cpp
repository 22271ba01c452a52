/*
 * Switches off whatever enters the trigger and has the loss checked, through the element itself if
 * there is one and through Observer::CheckLose if not.
 */
#include "game/levels/pin/zone_lose.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "game/elements/substances/circle_object.h"
#include "game/state/observer.h"

namespace game {

void ZoneLose::Describe(engine::Type<ZoneLose>&) {}
ENGINE_TYPE(ZoneLose)

void ZoneLose::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Rigidbody2D* body = other.AttachedRigidbody();
    // A collider with no rigidbody is left alone.
    if (!body) return;
    // Looked up on the body's object, so a hit by a child collider still finds the element that
    // owns the body.
    if (auto* element = body->object().GetComponent<Element>()) {
        element->object().SetActive(false);
        element->CheckLoseWhenTouchZoneLose();
        return;
    }
    other.object().SetActive(false);
    Observer::CheckLose.Raise(false);
}

} // namespace game
