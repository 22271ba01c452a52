/*
 * Runs a lipstick challenge by spending pin pulls on touches and weighing deliveries against a
 * goal. Touches go through one ray test that pulls the pin it meets; the challenge hub then
 * reports pulls, deliveries and expiries, and these lead to a single judging step. A loss is a
 * pending timer that a later event may restart and a win cancels, so the two outcomes compete
 * until the game stops playing. Hub subscriptions last from Awake to OnDestroy, input
 * subscriptions from OnEnable to OnDisable.
 */
#include "game/levels/challenge/level_challenge_lipstick.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/flow/game_manager.h"
#include "game/levels/challenge/challenge_pieces.h"
#include "game/levels/challenge/challenge_pin.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"

#include <string>

namespace game {

void LevelChallengeLipstick::Describe(engine::Type<LevelChallengeLipstick>& type) {
    type.Field("numberPullPin", &LevelChallengeLipstick::numberPullPin)
        .Field("numberWinLipsticks", &LevelChallengeLipstick::numberWinLipsticks)
        .Field("timeWaitResult", &LevelChallengeLipstick::timeWaitResult)
        .Field("targetLayer", &LevelChallengeLipstick::targetLayer)
        .Field("mainCamera", &LevelChallengeLipstick::mainCamera);
}
ENGINE_TYPE(LevelChallengeLipstick, LevelChallenge)

int LevelChallengeLipstick::GetProgressPercent() const {
    if (numberWinLipsticks <= 0) return 100;
    // The cast truncates, so the added 0.1 keeps a product that lands a hair under a whole number
    // from dropping a percent. With a goal of 3, one delivery gives 33.43 and shows 33, two give
    // 66.77 and show 66.
    return static_cast<int>(
        static_cast<float>(achieveLipstickCounter_) / static_cast<float>(numberWinLipsticks) * 100.0f + 0.1f);
}

void LevelChallengeLipstick::Awake() {
    for (ChallengeLipstick* lipstick : object().GetComponentsInChildren<ChallengeLipstick>(true))
        lipsticks_.emplace_back(lipstick);
    for (ChallengePin* pin : object().GetComponentsInChildren<ChallengePin>(true))
        pins_.emplace_back(pin);
    holder_ = object().GetComponentInChildren<ChallengeLipstickHolder>(true);
    ChallengeObserver::OnPullPin.Subscribe(this, &LevelChallengeLipstick::UpdateResult);
    ChallengeObserver::OnLipstickAchieved.Subscribe(this, &LevelChallengeLipstick::OnLipstickAchieved);
    ChallengeObserver::OnLipstickExpired.Subscribe(this, &LevelChallengeLipstick::UpdateResult);
}

void LevelChallengeLipstick::OnDestroy() {
    loseSequence_.Kill();
    ChallengeObserver::OnPullPin.Unsubscribe(this, &LevelChallengeLipstick::UpdateResult);
    ChallengeObserver::OnLipstickAchieved.Unsubscribe(this, &LevelChallengeLipstick::OnLipstickAchieved);
    ChallengeObserver::OnLipstickExpired.Unsubscribe(this, &LevelChallengeLipstick::UpdateResult);
}

void LevelChallengeLipstick::OnLipstickAchieved() {
    // Raised before judging: otherwise the delivery that meets the goal would still be judged as
    // one short.
    ++achieveLipstickCounter_;
    UpdateResult();
}

void LevelChallengeLipstick::LoseAfter(float seconds) {
    // One countdown exists at a time; a new call discards the pending one and starts its wait from
    // zero.
    loseSequence_.Kill();
    loseSequence_ = Timers().After(seconds, [] {
        // The manager is looked up when the timer fires, not when it is set, so no pointer is kept
        // through the wait.
        if (auto* flow = GameManager::Instance()) flow->OnLoseChallenge(0);
    });
}

void LevelChallengeLipstick::UpdateResult() {
    // Once decided, a level is not judged again: a late delivery must not report a win after a loss.
    if (!GameManager::IsPlaying()) return;
    int inPlay = 0;
    // A lipstick whose handle no longer resolves counts as out of play, just like an expired one.
    for (const auto& lipstick : lipsticks_)
        if (const ChallengeLipstick* l = lipstick.Get(); l && !l->IsExpired()) ++inPlay;
    // The goal is out of reach when those in play plus those delivered fall short: with a goal of
    // 3, one delivered and one in play make 2, so the loss is due in half a second.
    if (inPlay + achieveLipstickCounter_ < numberWinLipsticks) LoseAfter(kOutOfReachDelay);
    if (numberPullPin <= 0) LoseAfter(timeWaitResult);
    if (achieveLipstickCounter_ < numberWinLipsticks) return;
    if (auto* analytics = FirebaseController::Instance())
        analytics->OnLevelEnd("Challenge", std::to_string(Data::CurrentChallengeLipstickLevel()), "1",
                              std::to_string(Data::LoseNumberBeforeWin()), "true");
    Data::SetLoseNumberBeforeWin(0);
    // The last pull may have left a loss pending; a delivery in time has to cancel it before the
    // win is shown.
    loseSequence_.Kill();
    if (auto* flow = GameManager::Instance()) flow->OnWinChallenge(ChallengeLevelType::Lipstick, kWinPopupDelay);
}

void LevelChallengeLipstick::OnEnable() {
    engine::Input::fingerDown.Subscribe(this, &LevelChallengeLipstick::OnFingerDown);
    engine::Input::fingerUpdate.Subscribe(this, &LevelChallengeLipstick::OnFingerUpdate);
    engine::Input::fingerUp.Subscribe(this, &LevelChallengeLipstick::OnFingerUp);
}

void LevelChallengeLipstick::OnDisable() {
    engine::Input::fingerDown.Unsubscribe(this, &LevelChallengeLipstick::OnFingerDown);
    engine::Input::fingerUpdate.Unsubscribe(this, &LevelChallengeLipstick::OnFingerUpdate);
    engine::Input::fingerUp.Unsubscribe(this, &LevelChallengeLipstick::OnFingerUp);
    // The release is not heard while disabled, so a finger held at that moment would still count
    // as held on return.
    fingerHeld_ = dragging_ = false;
}

void LevelChallengeLipstick::OnFingerDown(const engine::Finger& finger) {
    // A touch that begins on the interface never sets the held flag, so its later movement is
    // ignored too.
    if (finger.startedOverInterface) return;
    fingerHeld_ = true;
    TestTouch(finger);
}

void LevelChallengeLipstick::OnFingerUpdate(const engine::Finger& finger) {
    if (!fingerHeld_) return;
    dragging_ = true;
    TestTouch(finger);
}

void LevelChallengeLipstick::OnFingerUp(const engine::Finger&) { fingerHeld_ = dragging_ = false; }

void LevelChallengeLipstick::TestTouch(const engine::Finger& finger) {
    const engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(finger.screenPosition);
    const engine::RaycastHit2D hit =
        engine::Physics2D::GetRayIntersection(ray.origin, ray.direction, 1e9f, targetLayer);
    // The empty hit is tested first because the collider is read right after it.
    if (!hit || !hit.collider->CompareTag("Pin") || numberPullPin <= 0) return;
    ChallengePin* pin = hit.collider->GetComponentInParent<ChallengePin>(true);
    // Held fingers are tested on every update, so this check keeps a pin already on the move from
    // costing a second pull.
    if (!pin || pin->pinState != PinState::Idle) return;
    // Paid before the pin moves, so judging set off by the pull sees the reduced budget.
    --numberPullPin;
    pin->MovePin();
}

} // namespace game
