/*
 * Turns a finger touch into a pin's move or a rope's cut. A ray from the finger's screen position
 * returns one 2D hit on the given layers, and that collider's tag picks the action, so nothing
 * behind it is touched.
 */
#include "game/elements/touch_element.h"

#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/elements/pins/pin2d.h"
#include "game/elements/ropes/rope.h"

namespace game {

void TouchElement(const engine::Camera& camera, const engine::Finger& finger, std::uint32_t layers) {
    const engine::Ray ray = camera.ScreenPointToRay(finger.screenPosition);
    const engine::RaycastHit2D hit = engine::Physics2D::GetRayIntersection(ray.origin, ray.direction, 1e9f, layers);
    if (!hit) return;
    if (hit.collider->CompareTag("Pin")) {
        // The tag is read on the collider, while the pin itself may sit on a parent.
        if (Pin2D* pin = hit.collider->GetComponentInParent<Pin2D>(true)) pin->MovePin();
    } else if (hit.collider->CompareTag("Rope")) {
        if (RopeNode* node = hit.collider->GetComponentInParent<RopeNode>(true))
            node->CutAt({hit.point.x, hit.point.y, 0}, false);
    }
}

} // namespace game
