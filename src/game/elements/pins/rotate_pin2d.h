#pragma once
/// A pin that turns about its pivot by its angle, and back on the next touch.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "game/elements/pins/pin2d.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class RotatePin2D final : public Pin2D {
public:
    /// Only a transform-driven turn honours it; a body-driven one always turns counter-clockwise.
    bool clockwise = false;
    /// Degrees; 0 means half a turn. Turns stop short of 180 so that they go the intended way.
    float angleRotate = 0;
    PinTypeMove pinTypeMove = PinTypeMove::MovePhysic;
    float timeRotate = 1.0f;

    static void Describe(engine::Type<RotatePin2D>& type);

    void MoveRotatePin() override;
    /// False at the start angle, true once turned.
    [[nodiscard]] bool Turned() const { return state; }

    void Start() override;
    void OnDisable() override;

private:
    static constexpr float kMaxTurn = 179.9f;
    bool state = false;
    float currentAngleZ = 0;
    float _targetRotate = kMaxTurn;
    engine::Handle<engine::Rigidbody2D> rb2D;
    engine::Tween sequence;
};

} // namespace game
