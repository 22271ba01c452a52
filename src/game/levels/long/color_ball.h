#pragma once
/// A coloured ball of a long level. It leaves play for good (expires) when it rolls out of the level's zone,
/// falls into a holder, or is bombed, burnt or cut by a beam; a ball that reaches the gift box, or a holder
/// while `isActive`, has also arrived. Arriving counts the ball toward the level's target, once.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/elements/hazards.h"
#include "game/elements/substances/circle_object.h"

#include <vector>

namespace engine {
class SpriteRenderer;
class Rigidbody2D;
} // namespace engine

namespace game {

class LevelLong;

class ColorBall final : public Element, public IBombed, public ILavaCollision, public ILaserTrigger {
public:
    /// A ball that falls into a holder arrives only when set; otherwise it vanishes there.
    bool isActive = true;
    engine::Handle<engine::Rigidbody2D> rigid2D;
    engine::Handle<engine::SpriteRenderer> meshRenderer;
    /// The colours a ball may wear.
    std::vector<engine::Color> materials;
    engine::Handle<LevelLong> levelLong;
    float minX = -10;
    float maxX = 10;
    float minY = -30;

    static void Describe(engine::Type<ColorBall>& type);

    [[nodiscard]] bool IsAchieved() const { return isAchieved_; }
    /// Setting it counts the ball (Observer::ColorBallArchived).
    void SetIsAchieved(bool value);
    [[nodiscard]] bool IsExpired() const { return isExpired_; }
    /// Setting it has the level look for another ball and judge the loss (Observer::ColorBallExpired).
    void SetIsExpired(bool value);
    /// The ball has reached the goal: counted first, then out of play. Does nothing for a ball already out.
    void Arrive();

    void SetColor();
    void Disable();

    bool EnableChangeToPhysic3D() override { return true; }
    void ForceBombCompleted() override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    void ExecuteLaserTrigger() override;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    /// Seconds a blasted ball stays in view.
    static constexpr float kBlastHide = 3.0f;
    /// From this speed on the body sweeps its path, so a fast ball cannot pass through a thin wall.
    static constexpr float kContinuousSpeed = 5.0f;
    static constexpr float kBurnEffectScale = 0.8f;

    void Burn();

    bool isAchieved_ = false;
    bool isExpired_ = false;
    engine::Tween sequence;
};

/// A group of balls a designer recolours together.
class PackColorBall final : public engine::Component {
public:
    static void Describe(engine::Type<PackColorBall>& type);
    void SetColorBalls() const;
};

} // namespace game
