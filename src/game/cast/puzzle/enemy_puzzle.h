#pragma once
/// The enemies of a puzzle house. Each watches its floor; when the woman or the dog comes in line it turns to
/// her, runs at her and strikes, and the strike lands at its clip's "attack" event. Traps, rocks, lava, blasts,
/// beams, poison gas and ice kill it, and the woman's hammer; having only a reach and no solid body, it meets gas
/// and ice shards in that reach. The level counts an enemy as dead once it dies or freezes.
/// The fat thief also goes for the gems: once it has looted them it never moves again.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "game/cast/clip_transition.h"
#include "game/elements/element_level.h"
#include "game/elements/hazards.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
struct Material;
class Object;
class Rigidbody2D;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class LevelPuzzle;
class PlayAnimByAnimancer;

enum class EnemyType { ThinThief = 0, FatThief = 1, Spider = 2, Bitch = 3 };
enum class EnemyFaceDirection { Unknown = 0, Left = 1, Right = 2, Forward = 3, Back = 4 };
enum class EnemyState { Idle = 0, Run = 1, Rotate = 2, Attack = 3, Die = 4, Lose = 5, Win = 6, Freeze = 7 };
enum class EnemyGroundState { OnGround = 0, InTheAir = 1 };
enum class TypeTarget { None = 0, Right = 1, Left = 2 };
enum class FatThiefPuzzleLootState { None = 0, Loot = 1 };

class EnemyPuzzleAnim : public engine::Component {
public:
    using Action = std::function<void()>;
    engine::Handle<PlayAnimByAnimancer> playAnimByAnimancer;
    ClipTransition idle, run, win, lose, die, attack;
    /// Where the strike falls in the attack clip.
    float attackAt = 0.5f;

    static void Describe(engine::Type<EnemyPuzzleAnim>& type);

    void PlayIdle(Action end = {});
    void PlayRun(Action end = {});
    void PlayWin(Action end = {});
    void PlayLose(Action end = {});
    void PlayDie(Action end = {});
    void PlayAttack(const Action& attackAction, Action endAnimation);
    void PauseAllAnimByDisableAnimator();

    void Awake() override;

protected:
    void Play(const ClipTransition& clip, Action end);
};

class FatThiefEnemyAnim : public EnemyPuzzleAnim {
public:
    ClipTransition loot;
    float lootAt = 0.5f;
    static void Describe(engine::Type<FatThiefEnemyAnim>& type);
    void PlayLoot(const Action& action, Action endAnimation);
    void Awake() override;
};

class EnemyPuzzle : public ElementLevel,
                    public engine::CollisionListener2D,
                    public ILavaCollision,
                    public IBombed,
                    public IIceCollision,
                    public IIceTrigger,
                    public IPoison,
                    public ILaserTrigger,
                    public ISpring {
public:
    using Action = std::function<void()>;

    /// The rock speed that kills it.
    float deathForce = 3;
    bool isDie = false;
    EnemyFaceDirection enemyFaceDirection = EnemyFaceDirection::Unknown;
    float moveSpeed = 5;
    float checkGroundDistance = 0.2f;
    game::EnemyType enemyType = game::EnemyType::ThinThief;
    std::uint32_t groundLayer = 0;
    std::uint32_t targetLayer = 0;
    engine::Handle<engine::Transform> mainTransform;
    engine::Handle<EnemyPuzzleAnim> enemyPuzzleAnim;
    engine::Handle<engine::Transform> posRaycast;
    std::shared_ptr<engine::Material> matBurn;
    engine::Handle<engine::Object> ice;
    game::EnemyState enemyState = game::EnemyState::Idle;
    game::EnemyGroundState enemyGroundState = game::EnemyGroundState::OnGround;
    TypeTarget _targetDir = TypeTarget::None;

    static void Describe(engine::Type<EnemyPuzzle>& type);

    [[nodiscard]] game::EnemyType EnemyType() const { return enemyType; }
    [[nodiscard]] game::EnemyState EnemyState() const { return enemyState; }

    virtual void Idle(bool isForce);
    virtual void Move(bool isMoveRight);
    void Rotate(EnemyFaceDirection direction, float timeRotating, const Action& completeAction);
    virtual void Attack(engine::Collider2D& other);
    virtual void OnHitPlayer(engine::Collider2D& other);
    virtual void Die(const Action& endDie);
    void DieIce();
    virtual void Lose(LevelPuzzle& level);
    virtual void Win(LevelPuzzle& level);

    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    void CollisionIce(IceSeed2D& ice) override;
    void TriggerIce(IceSeed2D& ice) override;
    void OnPoisonInteraction() override;
    void ExecuteLaserTrigger() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    /// Looks down for its floor; false when it stands on nothing.
    bool CheckGround();
    [[nodiscard]] bool IsOver() const;
    void Burn();
    /// A rock falling or rolling fast enough kills it, whether it meets its body or its reach.
    void HitByRock(const engine::Object& other, const engine::Rigidbody2D* body);
    /// Turns toward the side, or runs toward it once facing it.
    void GoToward(bool right);
    /// The sound cues of its kind.
    void SoundAttack() const;
    void SoundDie() const;
    void SoundWin() const;

private:
    void Unsubscribe();
    engine::Tween _rotateTween;
};

class FatThiefEnemyPuzzle : public EnemyPuzzle {
public:
    engine::Handle<FatThiefEnemyAnim> fatThiefEnemyAnim;
    engine::Handle<engine::Transform> lootTransform;
    FatThiefPuzzleLootState _lootState = FatThiefPuzzleLootState::None;

    static void Describe(engine::Type<FatThiefEnemyPuzzle>& type);

    void LootMoney(engine::Object& gem);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Update() override;
};

/// Whether what an enemy sees is a walker whose level has ended for her (won or lost).
[[nodiscard]] bool IsWalkerAtTheEnd(const engine::Object& hit);

} // namespace game
