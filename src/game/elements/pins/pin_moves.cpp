/*
 * Builds the tweens that slide or turn a pin, choosing between driving its rigid body and setting
 * its transform. Start and target are read once, when the tween is created. The tween is returned
 * so that the caller can add its own completion step and keep it to kill later.
 */
#include "game/elements/pins/pin_moves.h"

#include "engine/physics/rigidbody2d.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <glm/geometric.hpp>

namespace game {

engine::Tween SlideToOtherEnd(const engine::Component& owner, engine::Rigidbody2D* body, PinTypeMove how,
                              const engine::Transform& pos1, const engine::Transform& pos2, float maxDistance,
                              float seconds) {
    engine::Transform& pin = owner.transform();
    // Measured in three dimensions, so a gap in depth counts too. With maxDistance 0.4, a pin 0.3
    // from pos1 goes to pos2, while one stopped halfway along goes back to pos1.
    const bool awayFrom1 = glm::distance(pin.Position(), pos1.Position()) >= maxDistance;
    const engine::vec3 to = awayFrom1 ? pos1.Position() : pos2.Position();
    engine::Tween move;
    // A physics move without a body falls back to moving the transform.
    if (how == PinTypeMove::MovePhysic && body) {
        engine::Handle<engine::Rigidbody2D> moved = body;
        move = owner.Tweens().Value(body->Position(), engine::vec2(to), seconds, [moved](engine::vec2 p) {
            if (auto* b = moved.Get()) b->MovePosition(p);
        });
    } else {
        move = owner.Tweens().Move(pin, to, seconds);
    }
    return move.SetEase(engine::Ease::Linear);
}

engine::Tween TurnTo(const engine::Component& owner, engine::Rigidbody2D* body, PinTypeMove how, float to,
                     float seconds) {
    engine::Tween turn;
    if (how == PinTypeMove::MovePhysic && body) {
        engine::Handle<engine::Rigidbody2D> turned = body;
        // Plain numbers are interpolated here, so the body does not take the shortest way: from
        // 350 to 10 it turns back through 340 degrees.
        turn = owner.Tweens().Value(body->Rotation(), to, seconds, [turned](float degrees) {
            if (auto* b = turned.Get()) b->MoveRotation(degrees);
        });
    } else {
        const engine::vec3 now = owner.transform().EulerAngles();
        turn = owner.Tweens().Rotate(owner.transform(), {now.x, now.y, to}, seconds);
    }
    return turn.SetEase(engine::Ease::Linear);
}

} // namespace game
