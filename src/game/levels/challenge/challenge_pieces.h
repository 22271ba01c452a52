#pragma once
/// The moving pieces of a lipstick challenge level and the holder they fall into. A piece that enters the holder
/// leaves the flat world for good and goes on under 3D physics. A lit lipstick lights a grey one it touches; a
/// lit lipstick that reaches the holder is delivered, a grey one is thrown away, and either is then out of play.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
class Text;
template <class T> class Type;
} // namespace engine

namespace game {

class LevelChallengeLipstick;

class ChallengeObject : public engine::Component, public engine::CollisionListener2D {
public:
    static void Describe(engine::Type<ChallengeObject>& type);

    /// From the flat world to the 3D one, keeping its motion; the 3D body arrives next frame. Only the first
    /// call acts: the flat body is gone after it.
    void ChangeTo3D();
    [[nodiscard]] bool IsIn3D() const { return changedTo3D_; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool changedTo3D_ = false;
};

class ChallengeLipstick final : public ChallengeObject {
public:
    bool isActive = false;
    /// The lit and the grey look, as tints of its pictures.
    engine::Color activeMat = engine::Color::White();
    engine::Color inactiveMat{0.55f, 0.55f, 0.6f, 1};
    engine::Handle<engine::Rigidbody2D> rigid2D;

    static void Describe(engine::Type<ChallengeLipstick>& type);

    [[nodiscard]] bool IsExpired() const { return isExpired_; }
    void SetIsExpired(bool value);
    [[nodiscard]] bool IsAchieved() const { return isAchieved_; }
    void SetIsAchieved(bool value);
    /// Lit or grey, look included.
    void SetActive(bool lit);

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

private:
    static constexpr float kContinuousSpeed = 5.0f;
    static constexpr float kLightDelay = 0.05f;
    static constexpr float kLightMixSeconds = 0.2f;

    bool isExpired_ = false;
    bool isAchieved_ = false;
    bool isShowLightMix_ = false;
};

/// A bomb of the challenge: it goes off when it meets a bomb, a lipstick or a big rock, or falls into the holder.
/// Its blast throws the lipsticks it reaches out of the level (a solid wall in between only pushes them), breaks
/// big rocks, and loses the stage when it reaches the holder unshielded.
class ChallengeBomb final : public ChallengeObject {
public:
    float radius = 2;
    float force = 100;
    engine::Handle<engine::Transform> center;
    /// What shields from the blast.
    unsigned layerBlockBomb = 0;
    /// Its look, coloured as it swells.
    engine::Handle<engine::SpriteRenderer> look;

    static void Describe(engine::Type<ChallengeBomb>& type);

    [[nodiscard]] bool IsExploded() const { return isExploded_; }
    void Explode();

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    static constexpr float kRedSeconds = 1.0f;
    static constexpr float kSwellSeconds = 0.15f;
    static constexpr float kSwell = 0.2f;
    static constexpr float kRockEffectScale = 2.5f;
    static constexpr float kHolderLosePopupDelay = 1.0f;
    static constexpr float kShieldMargin = 0.1f;
    [[nodiscard]] engine::vec3 Centre() const;
    [[nodiscard]] bool Shielded(const engine::Component& target) const;
    void Blast2D();
    void Blast3D();

    bool isExploded_ = false;
    engine::Tween _sequence;
};

class ChallengeLipstickHolder final : public engine::Component {
public:
    engine::Handle<engine::Text> percentText;
    engine::Handle<engine::Object> tick;

    static void Describe(engine::Type<ChallengeLipstickHolder>& type);

    void Start() override;
    void OnDestroy() override;

private:
    static constexpr float kTickDelay = 0.3f;
    void OnLipstickAchieved();

    engine::Handle<LevelChallengeLipstick> level_;
    bool isFull_ = false;
};

} // namespace game
