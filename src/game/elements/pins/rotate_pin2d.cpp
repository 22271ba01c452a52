/*
 * Turns a pin about z with a tween, out to its angle on one call of MoveRotatePin and back to the
 * start angle on the next.
 */
#include "game/elements/pins/rotate_pin2d.h"

#include "engine/content/type.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/pins/pin_moves.h"

#include <algorithm>

namespace game {

void RotatePin2D::Describe(engine::Type<RotatePin2D>& type) {
    type.Field("clockwise", &RotatePin2D::clockwise)
        .Field("angleRotate", &RotatePin2D::angleRotate)
        .Field("pinTypeMove", &RotatePin2D::pinTypeMove)
        .Field("timeRotate", &RotatePin2D::timeRotate);
}
ENGINE_TYPE(RotatePin2D, Pin2D)

void RotatePin2D::Start() {
    Pin2D::Start();
    currentAngleZ = transform().EulerAngles().z;
    rb2D = object().GetComponent<engine::Rigidbody2D>();
    if (angleRotate == 0) angleRotate = 180;
    // An angle of 0 first becomes 180, then the cap makes it 179.9; 90 passes unchanged.
    _targetRotate = std::min(angleRotate, kMaxTurn);
}

void RotatePin2D::MoveRotatePin() {
    // Only a transform-driven turn goes clockwise; the body always turns the positive way.
    const bool byBody = pinTypeMove == PinTypeMove::MovePhysic && rb2D.Get();
    const float turn = clockwise && !byBody ? -_targetRotate : _targetRotate;
    // From a start of 30 with a clockwise turn of 90, the first goal is -60 and the next is 30.
    // The flag flips on completion, so an unfinished turn keeps its goal.
    sequence = TurnTo(*this, rb2D.Get(), pinTypeMove, state ? currentAngleZ : currentAngleZ + turn, timeRotate)
                   .OnComplete([this] {
                       pinState = PinState::Idle;
                       state = !state;
                   });
}

void RotatePin2D::OnDisable() { sequence.Kill(); }

} // namespace game
