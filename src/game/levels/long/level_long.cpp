/*
 * Keeps the score of a long level and steers its camera. Ball events drive the rules: an arrival
 * raises the count and starts a hold, and an expiry may choose a new target and tests whether the
 * goal can still be met. After each frame's updates the camera drops a finished target, waits out
 * the hold, picks the highest live ball and eases toward its stepped height, no lower than a floor
 * set by the gift box. Touches are handled apart from this, by casting a ray for as long as the
 * finger is held.
 */
#include "game/levels/long/level_long.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/touch_element.h"
#include "game/feedback/haptics/vibration_controller.h"
#include "game/flow/game_manager.h"
#include "game/levels/long/color_ball.h"
#include "game/levels/long/open_gift_accessory.h"
#include "game/screens/popup_controller.h"
#include "game/screens/result/popup_lose.h"
#include "game/state/observer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

void LevelLong::Describe(engine::Type<LevelLong>& type) {
    type.Field("targetBallNumber", &LevelLong::targetBallNumber)
        .Field("minX", &LevelLong::minX)
        .Field("maxX", &LevelLong::maxX)
        .Field("minY", &LevelLong::minY)
        .Field("archivingTime", &LevelLong::archivingTime)
        .Field("cameraOffSetY", &LevelLong::cameraOffSetY)
        .Field("cameraDistancePerFrame", &LevelLong::cameraDistancePerFrame)
        .Field("cameraSmoothTime", &LevelLong::cameraSmoothTime)
        .Field("offSetY", &LevelLong::offSetY)
        .Field("mainCamera", &LevelLong::mainCamera)
        .Field("touchLayers", &LevelLong::touchLayers)
        .Field("bonusMoney", &LevelLong::bonusMoney);
}
ENGINE_TYPE(LevelLong)

namespace {

/// Critically damped approach toward a target, with no speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Guards the division below against a smoothing time of zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        // Going down from 10 to 8, a result of 7.9 makes both comparisons false, so they match and
        // the value snaps to 8. The speed is cleared too, or the next step would carry on past the
        // target.
        result = target;
        velocity = 0;
    }
    return result;
}

} // namespace

int LevelLong::GetProgressPercent() const {
    // A target of 0 is reached by nothing arriving at all.
    if (targetBallNumber <= 0) return 100;
    // Truncated and not capped: 2 of 3 gives 66, and 3 balls for a target of 2 give 150, so
    // callers should compare with at least 100.
    return static_cast<int>(static_cast<float>(achieveBallCounter_) / static_cast<float>(targetBallNumber) * 100.0f);
}

ColorBall* LevelLong::GetRandomBallTarget() const {
    std::vector<ColorBall*> balls = object().GetComponentsInChildren<ColorBall>();
    // Highest first, so the first ball below that has not expired is the answer.
    std::sort(balls.begin(), balls.end(), [](const ColorBall* a, const ColorBall* b) {
        return a->transform().Position().y > b->transform().Position().y;
    });
    for (ColorBall* ball : balls)
        if (!ball->IsExpired()) return ball;
    return nullptr;
}

float LevelLong::SteppedCameraY(float ballY) const {
    // The step height must not be zero. Halves round to the even step in the default rounding
    // mode: with steps of 2 and an offset of -4, balls at 3 and at 5 both give step 2 and a camera
    // height of 0.
    const float steps = std::nearbyint(ballY / cameraDistancePerFrame);
    return cameraDistancePerFrame * steps + cameraOffSetY;
}

void LevelLong::Awake() {
    // Read once, so the camera's floor stays put when the box later leaves for the reward screen.
    // Without a box the floor is just offSetY above zero.
    if (auto* box = object().GetComponentInChildren<OpenGiftAccessory>(true))
        openGiftPositionY_ = box->transform().Position().y;
}

void LevelLong::Start() {
    UpdateTargetBall();
    if (engine::Camera* camera = mainCamera.Get())
        if (ColorBall* ball = targetBall.Get()) {
            engine::vec3 at = camera->transform().Position();
            // The opening view is set directly instead of eased, so play does not begin with a
            // long pan. Only the height changes here.
            at.y = std::max(SteppedCameraY(ball->transform().Position().y), openGiftPositionY_ + offSetY);
            camera->transform().SetPosition(at);
        }
    Observer::ColorBallArchived.Subscribe(this, &LevelLong::OnAchieveBall);
    Observer::WinLevelLong.Subscribe(this, &LevelLong::OnWin);
    Observer::LoseLevelLong.Subscribe(this, &LevelLong::OnLose);
    Observer::ColorBallExpired.Subscribe(this, &LevelLong::UpdateTargetBall);
    Observer::ColorBallExpired.Subscribe(this, &LevelLong::CheckLose);
}

void LevelLong::OnDestroy() {
    Observer::ColorBallArchived.Unsubscribe(this, &LevelLong::OnAchieveBall);
    Observer::WinLevelLong.Unsubscribe(this, &LevelLong::OnWin);
    Observer::LoseLevelLong.Unsubscribe(this, &LevelLong::OnLose);
    Observer::ColorBallExpired.Unsubscribe(this, &LevelLong::UpdateTargetBall);
    Observer::ColorBallExpired.Unsubscribe(this, &LevelLong::CheckLose);
}

void LevelLong::UpdateTargetBall() {
    // Until a ball has arrived, an expiry switches the target at once. After that LateUpdate does
    // the choosing, because picking here would cut short the hold that an arrival starts.
    if (achieveBallCounter_ <= 0) targetBall = GetRandomBallTarget();
}

void LevelLong::OnAchieveBall() {
    ++achieveBallCounter_;
    // Each arrival restarts the hold in full, so a stream of balls keeps extending it.
    archivingTimeCounter_ = archivingTime;
}

void LevelLong::LateUpdate() {
    if (ColorBall* ball = targetBall.Get(); ball && (ball->IsExpired() || ball->IsAchieved())) targetBall = {};
    const float dt = engine::Clock::Main().DeltaTime();
    archivingTimeCounter_ -= dt;
    // A target that expired without arriving, with no hold running, is replaced in the same frame.
    if (!targetBall && archivingTimeCounter_ <= 0) targetBall = GetRandomBallTarget();
    ColorBall* ball = targetBall.Get();
    engine::Camera* camera = mainCamera.Get();
    if (!ball || !camera) return;
    engine::Transform& eye = camera->transform();
    const engine::vec3 from = eye.Position();
    // The view drifts back to x 0 and keeps its own depth.
    const engine::vec3 wanted(0, SteppedCameraY(ball->transform().Position().y), from.z);
    engine::vec3 smoothed;
    for (int axis = 0; axis < 3; ++axis)
        smoothed[axis] = SmoothDamp(from[axis], wanted[axis], velocity_[axis], cameraSmoothTime, dt);
    // The floor is applied after smoothing, so easing cannot carry the camera below it.
    eye.SetPosition({smoothed.x, std::max(smoothed.y, openGiftPositionY_ + offSetY), smoothed.z});
}

void LevelLong::UpdateTotalBall() {
    int live = 0;
    for (const ColorBall* ball : object().GetComponentsInChildren<ColorBall>())
        if (!ball->IsExpired()) ++live;
    totalBall = static_cast<float>(live);
}

void LevelLong::CheckLose() {
    GameManager* flow = GameManager::Instance();
    // Balls go on expiring after the level is decided; they must not turn a win into a loss.
    if (!flow || flow->gameState != GameState::PlayingGame) return;
    UpdateTotalBall();
    // With a target of 5 and 2 arrived, 3 live balls can still make it, but 2 give a total of 4
    // and lose the level.
    if (totalBall + static_cast<float>(achieveBallCounter_) < static_cast<float>(targetBallNumber))
        flow->OnLoseGame("Story");
}

void LevelLong::OnWin(LevelLong&) {
    if (auto* haptics = VibrationController::Instance()) haptics->HapticMedium();
}

void LevelLong::OnLose(LevelLong&) {
    if (auto* haptics = VibrationController::Instance()) haptics->HapticMedium();
    // The background is switched on ahead of time, as the popup itself appears only after the
    // delay.
    if (auto* popups = PopupController::Instance())
        if (auto* lose = popups->Get<PopupLose>()) lose->enableBackground = true;
    if (auto* flow = GameManager::Instance()) flow->ShowPopupLose(kLosePopupDelay);
}

// Touch: the level's own, as its camera moves with the balls.

void LevelLong::OnEnable() {
    engine::Input::fingerDown.Subscribe(this, &LevelLong::OnFingerDown);
    engine::Input::fingerUpdate.Subscribe(this, &LevelLong::OnFingerUpdate);
    engine::Input::fingerUp.Subscribe(this, &LevelLong::OnFingerUp);
}

void LevelLong::OnDisable() {
    engine::Input::fingerDown.Unsubscribe(this, &LevelLong::OnFingerDown);
    engine::Input::fingerUpdate.Unsubscribe(this, &LevelLong::OnFingerUpdate);
    engine::Input::fingerUp.Unsubscribe(this, &LevelLong::OnFingerUp);
    // No release is heard while disabled, so the flag would otherwise outlive the touch.
    isFingerDown_ = false;
}

void LevelLong::OnFingerDown(const engine::Finger& finger) {
    if (finger.startedOverInterface) return;
    isFingerDown_ = true;
    CastRay(finger);
}

void LevelLong::OnFingerUpdate(const engine::Finger& finger) {
    // Cast again on each update, so one swipe can reach several elements.
    if (isFingerDown_) CastRay(finger);
}

void LevelLong::OnFingerUp(const engine::Finger&) { isFingerDown_ = false; }

void LevelLong::CastRay(const engine::Finger& finger) const {
    if (const engine::Camera* camera = mainCamera.Get()) TouchElement(*camera, finger, touchLayers);
}

} // namespace game
