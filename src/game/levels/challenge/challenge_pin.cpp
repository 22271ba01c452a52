/*
 * Moves the pins of a challenge stage and dresses them in the equipped skin. MovePin is the way
 * in: it accepts a pin only when Idle, marks it Moving and passes it on by pinType. Pull is
 * handled here, while the sliding and turning pins bring their own moves. Each move's completion
 * puts the pin back to Idle, so calls made in between are ignored.
 */
#include "game/levels/challenge/challenge_pin.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/pins/molding_pin.h"
#include "game/elements/pins/pin_moves.h"
#include "game/elements/pins/pin_skin.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/state/observer.h"

namespace game {

void ChallengePin::Describe(engine::Type<ChallengePin>& type) {
    type.Field("pinType", &ChallengePin::pinType)
        .Field("length", &ChallengePin::length)
        .Field("speed", &ChallengePin::speed)
        .Field("boxPhysic2D", &ChallengePin::boxPhysic2D)
        .Field("boxTrigger2D", &ChallengePin::boxTrigger2D)
        .Field("pinContainer", &ChallengePin::pinContainer)
        .Field("listPinSkins", &ChallengePin::listPinSkins);
}
ENGINE_TYPE(ChallengePin)

void ChallengePin::Awake() { UpdatePin(); }

// Dresses the pin once by hand, since the event reports only later changes of skin.
void ChallengePin::Start() {
    SetupPinSkins();
    Observer::CurrentPinChanged.Subscribe(this, &ChallengePin::SetupPinSkins);
}

void ChallengePin::OnDestroy() { Observer::CurrentPinChanged.Unsubscribe(this, &ChallengePin::SetupPinSkins); }

// Rotating pins keep their own look. The skin is put on before UpdatePin, which fits the pin and
// its boxes to whichever skin is current.
void ChallengePin::SetupPinSkins() {
    engine::Transform* container = pinContainer.Get();
    if (pinType == PinType::Rotate || !container) return;
    currentPinSkin = WearEquippedPinSkin(*container, listPinSkins);
    UpdatePin();
}

void ChallengePin::UpdatePin() {
    if (PinSkin* skin = currentPinSkin.Get())
        FitPinToSkin(transform(), *skin, length, boxPhysic2D.Get(), boxTrigger2D.Get());
}

void ChallengePin::MovePin() {
    if (pinState != PinState::Idle) return;
    ChallengeObserver::OnPullPin.Raise();
    // Set before the move is chosen, because a move that cannot start sets Idle again at once; the
    // other order would leave that pin Moving for good.
    pinState = PinState::Moving;
    switch (pinType) {
    case PinType::Pull:
        Pull();
        break;
    case PinType::Repeat:
        MoveRepeatPin();
        break;
    case PinType::Rotate:
        MoveRotatePin();
        break;
    }
}

// The 3D colliders go off before the pin moves, so pieces already in 3D lose its support at once;
// Collider2D parts are not touched by this loop.
void ChallengePin::Pull() {
    for (engine::Collider* solid : object().GetComponentsInChildren<engine::Collider>(true))
        solid->SetEnabled(false);
    if (auto* sound = SoundController::Instance()) sound->PlayFX(SoundType::SFX_Pin_Move);
    // Right() is the pin's own axis, so a tilted pin leaves along its length. The time is distance
    // over speed, so speed must not be zero: 10 units at speed 20 take half a second.
    const engine::vec3 to = transform().Position() + transform().Right() * kPullDistance;
    move_ = Tweens().Move(transform(), to, kPullDistance / speed).SetEase(engine::Ease::Linear).OnComplete([this] {
        pinState = PinState::Idle;
        object().SetActive(false);
    });
}

void ChallengeMovingPin::Describe(engine::Type<ChallengeMovingPin>& type) {
    type.Field("pinTypeMove", &ChallengeMovingPin::pinTypeMove)
        .Field("isStartPos1", &ChallengeMovingPin::isStartPos1)
        .Field("pos1", &ChallengeMovingPin::pos1)
        .Field("pos2", &ChallengeMovingPin::pos2)
        .Field("moldingPin", &ChallengeMovingPin::moldingPin)
        .Field("rb2D", &ChallengeMovingPin::rb2D)
        .Field("MCollider", &ChallengeMovingPin::MCollider)
        .Field("maxDistance", &ChallengeMovingPin::maxDistance);
}
ENGINE_TYPE(ChallengeMovingPin, ChallengePin)

void ChallengeMovingPin::Awake() {
    if (!MCollider) MCollider = object().GetComponent<engine::Collider2D>();
    UpdatePin();
    if (MoldingPin* rail = moldingPin.Get()) rail->UpdateMoldingPin();
    if (pinType != PinType::Repeat) return;
    const engine::Transform* start = isStartPos1 ? pos1.Get() : pos2.Get();
    if (!start) return;
    const engine::vec3 at = start->Position();
    // Only x and y come from the chosen end; the pin keeps its own z and so its depth in the
    // scene.
    transform().SetPosition({at.x, at.y, transform().Position().z});
}

void ChallengeMovingPin::MoveRepeatPin() {
    const engine::Transform* p1 = pos1.Get();
    const engine::Transform* p2 = pos2.Get();
    // With an end missing there is nothing to slide to, so the Moving mark set by MovePin is taken
    // back.
    if (!p1 || !p2) {
        pinState = PinState::Idle;
        return;
    }
    const MoldingPin* rail = moldingPin.Get();
    // Without a rail to give the time, the slide takes one second.
    _sequence = SlideToOtherEnd(*this, rb2D.Get(), pinTypeMove, *p1, *p2, maxDistance, rail ? rail->TimeMove() : 1.0f)
                    .OnComplete([this] { pinState = PinState::Idle; });
}

// Stops the slide so that it does not go on moving a disabled pin.
void ChallengeMovingPin::OnDisable() { _sequence.Kill(); }

void ChallengeRotatePin::Describe(engine::Type<ChallengeRotatePin>& type) {
    type.Field("clockwise", &ChallengeRotatePin::clockwise)
        .Field("pinTypeMove", &ChallengeRotatePin::pinTypeMove)
        .Field("timeRotate", &ChallengeRotatePin::timeRotate);
}
ENGINE_TYPE(ChallengeRotatePin, ChallengePin)

void ChallengeRotatePin::Start() {
    ChallengePin::Start();
    // The rest angle is read once, and both directions are worked out from it, so repeated turns
    // do not add up small errors.
    currentAngleZ = transform().EulerAngles().z;
    rb2D = object().GetComponent<engine::Rigidbody2D>();
}

// Turns away from rest and back in alternation. With a rest angle of 30 and a turn of 90,
// clockwise leads to -60 and the other way to 120; the next call returns to 30. A turn made
// through the body is always passed as positive.
void ChallengeRotatePin::MoveRotatePin() {
    const bool byBody = pinTypeMove == PinTypeMove::MovePhysic && rb2D.Get();
    const float turn = clockwise && !byBody ? -kTurn : kTurn;
    sequence = TurnTo(*this, rb2D.Get(), pinTypeMove, state ? currentAngleZ : currentAngleZ + turn, timeRotate)
                   .OnComplete([this] {
                       pinState = PinState::Idle;
                       // Flipped only when the turn completes, so `state` tells which end the pin
                       // has really reached.
                       state = !state;
                   });
}

void ChallengeRotatePin::OnDisable() { sequence.Kill(); }

} // namespace game
