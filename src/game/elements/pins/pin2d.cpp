/*
 * Runs the part of a pin's life that its kinds share: accepting a touch, announcing it, and
 * dressing the pin in a skin. MovePin moves the state from Idle to Moving and then calls the
 * virtual move for PinType; the derived pin must set Idle again when it ends, or later touches are
 * ignored. Skin changes arrive through an observer subscription held from Start to OnDestroy.
 */
#include "game/elements/pins/pin2d.h"

#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/pins/pin_skin.h"
#include "game/feedback/scene_utilities.h"
#include "game/flow/game_manager.h"
#include "game/state/data.h"
#include "game/state/observer.h"

#include <cmath>

namespace game {

void Pin2D::Describe(engine::Type<Pin2D>& type) {
    type.Field("IsKeyPin", &Pin2D::IsKeyPin)
        .Field("PinType", &Pin2D::PinType)
        .Field("Length", &Pin2D::Length)
        .Field("BoxPhysic2D", &Pin2D::BoxPhysic2D)
        .Field("BoxTrigger2D", &Pin2D::BoxTrigger2D)
        .Field("CurrentPinSkin", &Pin2D::CurrentPinSkin)
        .Field("PinContainer", &Pin2D::PinContainer)
        .Field("ListPinSkins", &Pin2D::ListPinSkins);
}
ENGINE_TYPE(Pin2D, ElementLevel)

void Pin2D::MovePin() {
    if (!GameManager::IsPlaying() || pinState != PinState::Idle) return;
    // Listeners to this event and the key pin event still see the pin as Idle.
    Observer::OnMovePin.Raise(*this);
    if (IsKeyPin) {
        // Cleared before the event, so the key pin is announced as moved at most once.
        IsKeyPin = false;
        Observer::OnMoveKeyPin.Raise();
    }
    // Set before the move starts, so that a move which cannot begin is able to put Idle back.
    pinState = PinState::Moving;
    switch (PinType) {
    case PinType::Pull:
        Observer::OnMovePullPin.Raise();
        Observer::SoundMovePullPin.Raise();
        // Colliders go off before the slide starts, so the pin stops holding things at once rather
        // than when it is out.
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

void Pin2D::Awake() { UpdatePin(); }

void Pin2D::Start() {
    SetupPinSkins();
    if (IsKeyPin) Observer::OnInitKeyPin.Raise(*this);
    Observer::CurrentPinChanged.Subscribe(this, &Pin2D::SetupPinSkins);
}

void Pin2D::OnDestroy() { Observer::CurrentPinChanged.Unsubscribe(this, &Pin2D::SetupPinSkins); }

void Pin2D::SetupPinSkins() {
    // A rotate pin is a shaped bar of its own, not a skinned pin.
    engine::Transform* container = PinContainer.Get();
    if (PinType == PinType::Rotate || !container) return;
    // When no skin matches, the handle becomes empty and UpdatePin leaves the boxes as they were.
    CurrentPinSkin = WearEquippedPinSkin(*container, ListPinSkins);
    UpdatePin();
}

void Pin2D::UpdatePin() {
    if (PinSkin* skin = CurrentPinSkin.Get())
        FitPinToSkin(transform(), *skin, Length, BoxPhysic2D.Get(), BoxTrigger2D.Get());
}

} // namespace game
