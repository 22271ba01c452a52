#include "game/elements/pins/rotate_pin2d.h"

#include "engine/content/type.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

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
    _targetRotate = std::min(angleRotate, kMaxTurn);
}

void RotatePin2D::MoveRotatePin() {
    engine::Rigidbody2D* body = rb2D.Get();
    if (pinTypeMove == PinTypeMove::MovePhysic && body) {
        const float to = state ? currentAngleZ : currentAngleZ + _targetRotate;
        engine::Handle<engine::Rigidbody2D> turned = body;
        sequence = Tweens().Value(body->Rotation(), to, timeRotate, [turned](float degrees) {
            if (auto* b = turned.Get()) b->MoveRotation(degrees);
        });
    } else {
        const float turn = clockwise ? -_targetRotate : _targetRotate;
        const engine::vec3 now = transform().EulerAngles();
        const float to = state ? currentAngleZ : currentAngleZ + turn;
        sequence = Tweens().Rotate(transform(), {now.x, now.y, to}, timeRotate);
    }
    sequence.SetEase(engine::Ease::Linear).OnComplete([this] {
        pinState = PinState::Idle;
        state = !state;
    });
}

void RotatePin2D::OnDisable() { sequence.Kill(); }

} // namespace game
