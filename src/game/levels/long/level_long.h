#pragma once
/// A long level: coloured balls roll down a tall course into a gift box. The level counts the balls that
/// arrive, loses once too few are left to reach its target, follows the highest live ball down with its camera
/// in steps, and routes the finger to the pins and ropes itself. The gift box decides the win (at 100 %).
///
/// Built inactive by the level flow; its rules start when play switches it on.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
struct Finger;
template <class T> class Type;
} // namespace engine

namespace game {

class ColorBall;

class LevelLong final : public engine::Component {
public:
    /// Balls that must reach the box; above 0.
    int targetBallNumber = 1;
    /// The play zone: a ball that leaves it expires.
    float minX = -10;
    float maxX = 10;
    float minY = -30;
    /// Seconds the camera holds still after a ball arrives.
    float archivingTime = 2;
    float cameraOffSetY = -4;
    /// The camera moves in steps of this height.
    float cameraDistancePerFrame = 2;
    float cameraSmoothTime = 0.5f;
    /// The camera never goes lower than the gift box plus this.
    float offSetY = 6;
    engine::Handle<engine::Camera> mainCamera;
    /// Physics layers the touch ray meets.
    unsigned touchLayers = ~0u;
    /// Coins added to the win reward.
    int bonusMoney = 0;

    float totalBall = 0;
    engine::Handle<ColorBall> targetBall;

    static void Describe(engine::Type<LevelLong>& type);

    [[nodiscard]] int BonusMoney() const { return bonusMoney; }
    [[nodiscard]] float MinX() const { return minX; }
    [[nodiscard]] float MaxX() const { return maxX; }
    [[nodiscard]] float MinY() const { return minY; }
    [[nodiscard]] int AchievedBalls() const { return achieveBallCounter_; }
    /// The arrived share of the target, whole percent.
    [[nodiscard]] int GetProgressPercent() const;
    /// The live ball highest up the course, or nullptr once all have expired.
    [[nodiscard]] ColorBall* GetRandomBallTarget() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAchieveBall();
    void UpdateTargetBall();
    void CheckLose();
    void UpdateTotalBall();
    void OnWin(LevelLong& level);
    void OnLose(LevelLong& level);
    /// The camera height for a ball at this height: whole steps, then the offset.
    [[nodiscard]] float SteppedCameraY(float ballY) const;

    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUpdate(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void CastRay(const engine::Finger& finger) const;

    static constexpr float kLosePopupDelay = 2.5f;

    bool isFingerDown_ = false;
    engine::vec3 velocity_{0};
    int achieveBallCounter_ = 0;
    float openGiftPositionY_ = 0;
    float archivingTimeCounter_ = 0;
};

} // namespace game
