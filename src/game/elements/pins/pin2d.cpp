#include "game/elements/pins/pin2d.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "game/flow/game_manager.h"
#include "game/state/observer.h"

namespace game {

void Pin2D::Describe(engine::Type<Pin2D>& type) {
    type.Field("IsKeyPin", &Pin2D::IsKeyPin)
        .Field("PinType", &Pin2D::PinType)
        .Field("BoxPhysic2D", &Pin2D::BoxPhysic2D)
        .Field("BoxTrigger2D", &Pin2D::BoxTrigger2D);
}
ENGINE_TYPE(Pin2D)

void Pin2D::MovePin() {
    if (!GameManager::IsPlaying() || pinState != PinState::Idle) return;
    Observer::OnMovePin.Raise(*this);
    if (IsKeyPin) {
        IsKeyPin = false;
        Observer::OnMoveKeyPin.Raise();
    }
    pinState = PinState::Moving;
    switch (PinType) {
    case PinType::Pull:
        Observer::OnMovePullPin.Raise();
        Observer::SoundMovePullPin.Raise();
        TurnOffColliders();
        MovePullPin();
        break;
    case PinType::Repeat:
        Observer::SoundMovePullPin.Raise();
        MoveRepeatPin();
        break;
    case PinType::Rotate:
        Observer::SoundMovePullPin.Raise();
        MoveRotatePin();
        break;
    }
}

} // namespace game
