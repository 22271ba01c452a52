#pragma once
/// The enemies of a pin level: the rival, the ex and the two thieves. An enemy dies by rocks, lava, blasts, ice
/// or a thrown weapon and is soiled by dirty water or a rotten egg; each death or soiling asks the level to check
/// its goal, and a kill-enemy level is won once every enemy is dead or dirty. An enemy mirrors the level's
/// result: it plays its defeat when the level is won and celebrates when it is lost, unless it is dead.
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"
#include "game/cast/clip_transition.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/elements/hazards.h"

#include <memory>
#include <vector>

namespace engine {
class AnimationPlayer;
class Collider2D;
class MeshRenderer;
class Object;
class Transform;
struct Material;
template <class T> class Type;
} // namespace engine

namespace game {

class CharacterSoundLoop;
class Level;

enum class EnemyPullPinState { NoState = 0, Win = 1, Lose = 2 };

/// The clips of one enemy and the player they go through.
struct CharacterAnim {
    engine::Handle<engine::AnimationPlayer> animator;
    engine::Handle<PlayAnimByAnimancer> playAnimByAnimancer;
    ClipTransition idle, win, lose, die;

    static void Describe(engine::Type<CharacterAnim>& type);

    void PlayAnimIdle() const;
    void PlayAnimWin() const;
    void PlayAnimLose() const;
    /// When the clip ends the level is asked to check its goal.
    void PlayAnimDie() const;
    void PauseAllAnimByDisableAnimator() const;
};

class EnemyLevelPullPin : public engine::Component,
                          public IBombed,
                          public IStoneCollision,
                          public IIceTrigger,
                          public IIceCollision,
                          public engine::CollisionListener2D {
public:
    std::shared_ptr<engine::Material> matDirty;
    std::shared_ptr<engine::Material> matBurn;
    /// The meshes that take the dirty and burnt looks; empty means every mesh under the enemy.
    std::vector<engine::Handle<engine::MeshRenderer>> listSkinnedMeshRenderer;
    CharacterAnim characterAnim;
    engine::Handle<CharacterSoundLoop> characterSoundLoop;
    bool isDirty = false;
    bool isDie = false;
    /// The colliders OffBox switches off.
    std::vector<engine::Handle<engine::Collider2D>> listCollider;
    /// The relative rock speed that kills.
    float deadForce = 0.75f;
    engine::Handle<engine::Object> ice;
    EnemyPullPinState state = EnemyPullPinState::NoState;

    static void Describe(engine::Type<EnemyLevelPullPin>& type);

    void Start() override;
    void OnDestroy() override;

    virtual void Die();
    /// The level was won: the enemy is defeated.
    virtual void Win(Level& level);
    /// The level was lost: the enemy celebrates.
    virtual void Lose(Level& level);
    /// Celebrates without a result of the level.
    void LoseWithOutLevel();
    /// Asks the level whether every enemy is down.
    static void Lose();
    void Dirty();
    void Burn();
    void OffBox();
    void DieIce();
    /// True once the enemy shows its defeat or celebration.
    [[nodiscard]] bool BlockState() const { return state != EnemyPullPinState::NoState; }
    [[nodiscard]] bool IsDown() const { return isDie || isDirty; }

    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    void CollisionStone(RockPullPin& rock, float relativeSpeed) override;
    void CollisionIce(IceSeed2D& ice) override;
    void TriggerIce(IceSeed2D&) override {}
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    engine::Handle<Level> currentLevel;

private:
    void StopListening();
    void Celebrate();
    void RockHit(float relativeSpeed);
    void ChangeMaterial(const std::shared_ptr<engine::Material>& material);
};

/// The rival: she also catches a rotten egg thrown her way and throws it back.
class BitchPullPin final : public EnemyLevelPullPin {
public:
    engine::Handle<engine::Transform> holdToThrowTransform;
    ClipTransition throwWeaponClip;
    DirectionWomen directionWomen = DirectionWomen::Right;

    static void Describe(engine::Type<BitchPullPin>& type);

    void Awake() override;
    void Die() override;
    void Win(Level& level) override;
    void Lose(Level& level) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void CatchEgg(engine::Object& egg);
};

class BoyExPullPin final : public EnemyLevelPullPin {
public:
    static void Describe(engine::Type<BoyExPullPin>&) {}
    void Die() override;
    void Win(Level& level) override;
    void Lose(Level& level) override;
};

/// The fat thief carries the loot counter; a bomb on his loot sack makes him celebrate at once.
class FatThiefPullPin final : public EnemyLevelPullPin {
public:
    engine::Handle<engine::Object> counter;

    static void Describe(engine::Type<FatThiefPullPin>& type);

    void Start() override;
    void OnDestroy() override;
    void Die() override;
    void Win(Level& level) override;
    void Lose(Level& level) override;

private:
    void OnBombThiefHolder();
    void HideCounter();
};

class ThinThiefPullPin final : public EnemyLevelPullPin {
public:
    static void Describe(engine::Type<ThinThiefPullPin>&) {}
    void Die() override;
    void Win(Level& level) override;
    void Lose(Level& level) override;
};

} // namespace game
