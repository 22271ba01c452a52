#pragma once
/// A lipstick challenge level: a budget of pin pulls, and lit lipsticks to drop into the holder. It is won once
/// enough lit lipsticks have arrived, and lost when that can no longer happen, or a few seconds after the last
/// pull without it. It routes the finger to its pins itself and judges only while the game is playing, so the
/// first result stands and is reported once.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "game/levels/challenge/level_challenge.h"

#include <vector>

namespace engine {
class Camera;
struct Finger;
} // namespace engine

namespace game {

class ChallengeLipstick;
class ChallengeLipstickHolder;
class ChallengePin;

class LevelChallengeLipstick final : public LevelChallenge {
public:
    int numberPullPin = 3;
    int numberWinLipsticks = 1;
    /// Seconds after the last pull before the level is lost.
    float timeWaitResult = 3;
    unsigned targetLayer = ~0u;
    engine::Handle<engine::Camera> mainCamera;

    static void Describe(engine::Type<LevelChallengeLipstick>& type);

    [[nodiscard]] ChallengeLevelType ChallengeType() const override { return ChallengeLevelType::Lipstick; }
    [[nodiscard]] int NumberPullPin() const { return numberPullPin; }
    [[nodiscard]] int AchievedLipsticks() const { return achieveLipstickCounter_; }
    /// The delivered share of the goal, whole percent; a goal of nothing is met.
    [[nodiscard]] int GetProgressPercent() const;
    void UpdateResult();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr float kOutOfReachDelay = 0.5f;
    static constexpr float kWinPopupDelay = 2.5f;

    void OnLipstickAchieved();
    void LoseAfter(float seconds);
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUpdate(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void TestTouch(const engine::Finger& finger);

    std::vector<engine::Handle<ChallengeLipstick>> lipsticks_;
    std::vector<engine::Handle<ChallengePin>> pins_;
    engine::Handle<ChallengeLipstickHolder> holder_;
    bool fingerHeld_ = false;
    bool dragging_ = false;
    int achieveLipstickCounter_ = 0;
    engine::Tween loseSequence_;
};

} // namespace game
