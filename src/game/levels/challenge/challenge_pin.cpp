#include "game/levels/challenge/challenge_pin.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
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

void ChallengePin::Start() {
    SetupPinSkins();
    Observer::CurrentPinChanged.Subscribe(this, &ChallengePin::SetupPinSkins);
}

void ChallengePin::OnDestroy() { Observer::CurrentPinChanged.Unsubscribe(this, &ChallengePin::SetupPinSkins); }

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
    pinState = PinState::Moving;
    if (pinType == PinType::Pull) Pull();
}

void ChallengePin::Pull() {
    for (engine::Collider* solid : object().GetComponentsInChildren<engine::Collider>(true))
        solid->SetEnabled(false);
    if (auto* sound = SoundController::Instance()) sound->PlayFX(SoundType::SFX_Pin_Move);
    const engine::vec3 to = transform().Position() + transform().Right() * kPullDistance;
    move_ = Tweens().Move(transform(), to, kPullDistance / speed).SetEase(engine::Ease::Linear).OnComplete([this] {
        pinState = PinState::Idle;
        object().SetActive(false);
    });
}

} // namespace game
