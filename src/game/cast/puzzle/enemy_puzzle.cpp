/*
 * Drives the enemies of a puzzle level, turning sight checks and physics contacts into states,
 * clips and sounds. On each frame Update looks right and left for a target and GoToward either
 * turns the model or moves the enemy one step. Once a target stands inside the trigger,
 * OnTriggerStay2D starts the strike, which lands later at an event of the attack clip. The shared
 * enemyState and isDie decide which requests are still accepted, so each change of state has to be
 * set before the clip or callback that depends on it. The fat thief swaps the sight rays for box
 * casts and adds looting.
 */
#include "game/cast/puzzle/enemy_puzzle.h"

#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/cast/puzzle/character_puzzle.h"
#include "game/cast/puzzle/clip_event.h"
#include "game/cast/puzzle/dog_level_puzzle.h"
#include "game/elements/puzzle/gem.h"
#include "game/elements/weapons/traps.h"
#include "game/levels/puzzle/level_puzzle.h"
#include "game/state/observer.h"

#include <glm/geometric.hpp>

namespace game {

namespace {
constexpr float kFade = 0.2f;
constexpr float kTurnSeconds = 0.2f;
// Distance for casts that should not end by range: what stops the view is the first collider on
// targetLayer.
constexpr float kUnlimited = 1e9f;

// Gives the model's local Y angle in degrees. Left at 270 and Right at 90 lie half a turn apart.
// Back shares the default 0 with Unknown, which Rotate turns away before asking for an angle.
float FacingY(EnemyFaceDirection d) {
    switch (d) {
    case EnemyFaceDirection::Left:
        return 270;
    case EnemyFaceDirection::Right:
        return 90;
    case EnemyFaceDirection::Forward:
        return 180;
    default:
        return 0;
    }
}

// Reads the tag of the object that holds the collider itself. A tagged parent is not enough,
// although OnHitPlayer later looks for the walker or dog through the parents.
bool IsTarget(const engine::Collider2D& c) { return c.object().CompareTag("Player") || c.object().CompareTag("Dog"); }
} // namespace

ENGINE_ENUM(EnemyType, ThinThief, FatThief, Spider, Bitch)
ENGINE_ENUM(EnemyFaceDirection, Unknown, Left, Right, Forward, Back)
ENGINE_ENUM(EnemyState, Idle, Run, Rotate, Attack, Die, Lose, Win, Freeze)
ENGINE_ENUM(EnemyGroundState, OnGround, InTheAir)
ENGINE_ENUM(TypeTarget, None, Right, Left)
ENGINE_ENUM(FatThiefPuzzleLootState, None, Loot)

bool IsWalkerAtTheEnd(const engine::Object& hit) {
    // Searches the parents too, as the collider may sit on a child of the walker. Without a walker
    // the answer is false, so a dog goes on being chased.
    const CharacterPuzzle* walker = hit.GetComponentInParent<CharacterPuzzle>();
    if (!walker) return false;
    switch (walker->State()) {
    case StateCharacter::Win:
    case StateCharacter::Lose:
    case StateCharacter::LoseToiletPaper:
    case StateCharacter::WinToiletPaper:
    case StateCharacter::WinToiletPuzzle:
        return true;
    default:
        return false;
    }
}

void EnemyPuzzleAnim::Describe(engine::Type<EnemyPuzzleAnim>& type) {
    type.Field("playAnimByAnimancer", &EnemyPuzzleAnim::playAnimByAnimancer)
        .Field("idle", &EnemyPuzzleAnim::idle)
        .Field("run", &EnemyPuzzleAnim::run)
        .Field("win", &EnemyPuzzleAnim::win)
        .Field("lose", &EnemyPuzzleAnim::lose)
        .Field("die", &EnemyPuzzleAnim::die)
        .Field("attack", &EnemyPuzzleAnim::attack)
        .Field("attackAt", &EnemyPuzzleAnim::attackAt);
}
ENGINE_TYPE(EnemyPuzzleAnim)

void EnemyPuzzleAnim::Awake() { EnsureClipEvent(attack, "attack", attackAt); }

// With an empty player handle nothing plays and `end` is dropped without running, so no caller may
// rely on it being called.
void EnemyPuzzleAnim::Play(const ClipTransition& clip, Action end) {
    if (auto* p = playAnimByAnimancer.Get()) p->PlayAnim(clip, std::move(end), kFade);
}
void EnemyPuzzleAnim::PlayIdle(Action end) { Play(idle, std::move(end)); }
void EnemyPuzzleAnim::PlayRun(Action end) { Play(run, std::move(end)); }
void EnemyPuzzleAnim::PlayWin(Action end) { Play(win, std::move(end)); }
void EnemyPuzzleAnim::PlayLose(Action end) { Play(lose, std::move(end)); }
void EnemyPuzzleAnim::PlayDie(Action end) { Play(die, std::move(end)); }
// attackAction runs at the clip event named "attack" and endAnimation at the end of the clip. The
// name has to match the one Awake passes to EnsureClipEvent.
void EnemyPuzzleAnim::PlayAttack(const Action& attackAction, Action endAnimation) {
    if (auto* p = playAnimByAnimancer.Get())
        p->PlayAnim(attack, "attack", attackAction, std::move(endAnimation), kFade);
}
void EnemyPuzzleAnim::PauseAllAnimByDisableAnimator() {
    if (auto* p = playAnimByAnimancer.Get()) p->PauseAnimByDisableComponent();
}

void FatThiefEnemyAnim::Describe(engine::Type<FatThiefEnemyAnim>& type) {
    type.Field("loot", &FatThiefEnemyAnim::loot).Field("lootAt", &FatThiefEnemyAnim::lootAt);
}
ENGINE_TYPE(FatThiefEnemyAnim, EnemyPuzzleAnim)

void FatThiefEnemyAnim::Awake() {
    // The override replaces the base Awake, so this call is what gives the fat thief's attack clip
    // its "attack" event.
    EnemyPuzzleAnim::Awake();
    EnsureClipEvent(loot, "loot", lootAt);
}

void FatThiefEnemyAnim::PlayLoot(const Action& action, Action endAnimation) {
    if (auto* p = playAnimByAnimancer.Get()) p->PlayAnim(loot, "loot", action, std::move(endAnimation), kFade);
}

void EnemyPuzzle::Describe(engine::Type<EnemyPuzzle>& type) {
    type.Field("deathForce", &EnemyPuzzle::deathForce)
        .Field("enemyFaceDirection", &EnemyPuzzle::enemyFaceDirection)
        .Field("moveSpeed", &EnemyPuzzle::moveSpeed)
        .Field("checkGroundDistance", &EnemyPuzzle::checkGroundDistance)
        .Field("enemyType", &EnemyPuzzle::enemyType)
        .Field("groundLayer", &EnemyPuzzle::groundLayer)
        .Field("targetLayer", &EnemyPuzzle::targetLayer)
        .Field("mainTransform", &EnemyPuzzle::mainTransform)
        .Field("enemyPuzzleAnim", &EnemyPuzzle::enemyPuzzleAnim)
        .Field("posRaycast", &EnemyPuzzle::posRaycast)
        .Field("matBurn", &EnemyPuzzle::matBurn)
        .Field("ice", &EnemyPuzzle::ice);
}
ENGINE_TYPE(EnemyPuzzle, ElementLevel)

void EnemyPuzzle::Start() {
    // Results are crossed: the player's win makes the enemy lose, and the player's loss, or the
    // woman's death by ice, makes it win.
    Observer::WinLevelPuzzle.Subscribe(this, &EnemyPuzzle::Lose);
    Observer::LoseLevelPuzzle.Subscribe(this, &EnemyPuzzle::Win);
    Observer::WomenDieByIce.Subscribe(this, &EnemyPuzzle::Win);
    Idle(false);
}

void EnemyPuzzle::OnDestroy() {
    Unsubscribe();
    Observer::WomenDieByIce.Unsubscribe(this, &EnemyPuzzle::Win);
}

// Shared by OnDestroy and DieIce. A frozen enemy stops answering the level's win and lose events
// while its object lives on, and the same calls run again when it is destroyed.
void EnemyPuzzle::Unsubscribe() {
    Observer::WinLevelPuzzle.Unsubscribe(this, &EnemyPuzzle::Lose);
    Observer::LoseLevelPuzzle.Unsubscribe(this, &EnemyPuzzle::Win);
}

// Attack is included although it passes: while a strike plays, Idle(false), Move, Lose and a
// second Attack are refused, until the forced Idle at the clip's end releases the enemy.
bool EnemyPuzzle::IsOver() const {
    return enemyState == EnemyState::Attack || enemyState == EnemyState::Die || enemyState == EnemyState::Lose ||
           enemyState == EnemyState::Win;
}

// isForce skips both guards. The end of the attack clip needs that: the state is still Attack
// there, so Idle(false) would return early and the enemy would stay locked.
void EnemyPuzzle::Idle(bool isForce) {
    if (!isForce && (IsOver() || enemyGroundState == EnemyGroundState::InTheAir)) return;
    enemyState = EnemyState::Idle;
    if (auto* anim = enemyPuzzleAnim.Get()) anim->PlayIdle();
}

// Takes one frame's step, so it has to be called again on each frame of the run. Scaling by
// DeltaTime keeps the speed independent of the frame rate: at moveSpeed 5, a frame of 0.02 s moves
// it 0.1 units.
void EnemyPuzzle::Move(bool isMoveRight) {
    if (IsOver()) return;
    enemyState = EnemyState::Run;
    if (auto* anim = enemyPuzzleAnim.Get()) anim->PlayRun();
    transform().Translate(engine::vec3(isMoveRight ? 1.0f : -1.0f, 0, 0) * moveSpeed *
                          engine::Clock::Main().DeltaTime());
}

// enemyFaceDirection changes when the tween completes, not when the turn starts. A call made
// during a turn is dropped along with its completeAction. If the enemy already faces that way,
// completeAction runs at once; with Unknown or no model it falls back to Idle and completeAction
// does not run.
void EnemyPuzzle::Rotate(EnemyFaceDirection direction, float timeRotating, const Action& completeAction) {
    if (enemyState == EnemyState::Rotate) return;
    if (enemyFaceDirection == direction) {
        if (completeAction) completeAction();
        return;
    }
    engine::Transform* model = mainTransform.Get();
    if (direction == EnemyFaceDirection::Unknown || !model) {
        Idle(false);
        return;
    }
    // This state is the lock that keeps the next frame's call from starting a second tween over
    // the first.
    enemyState = EnemyState::Rotate;
    _rotateTween = Tweens().LocalRotate(*model, engine::vec3(0, FacingY(direction), 0), timeRotating);
    _rotateTween.SetEase(engine::Ease::Linear).OnComplete([this, direction, completeAction] {
        enemyFaceDirection = direction;
        // The enemy may have begun a strike or won during the turn, so only a state that is still
        // Rotate goes back to Idle.
        if (enemyState == EnemyState::Rotate) enemyState = EnemyState::Idle;
        if (completeAction) completeAction();
    });
}

void EnemyPuzzle::Attack(engine::Collider2D& other) {
    if (IsOver() || enemyGroundState == EnemyGroundState::InTheAir) return;
    enemyState = EnemyState::Attack;
    // The strike lands some time after this call, and the target may be destroyed by then. A
    // handle can be tested at that moment, where a plain reference would dangle.
    engine::Handle<engine::Collider2D> target = &other;
    auto* anim = enemyPuzzleAnim.Get();
    if (!anim) return;
    anim->PlayAttack(
        [this, target] {
            // An enemy killed or frozen between the start of the clip and its event deals no
            // damage and makes no attack sound.
            if (enemyState == EnemyState::Die || enemyState == EnemyState::Freeze) return;
            if (engine::Collider2D* c = target.Get()) OnHitPlayer(*c);
            SoundAttack();
        },
        [this] { Idle(true); });
}

void EnemyPuzzle::OnHitPlayer(engine::Collider2D& other) {
    Observer::ThinThiefAttack.Raise();
    engine::Object& hit = other.object();
    if (CharacterPuzzle* walker = hit.GetComponentInParent<CharacterPuzzle>()) {
        walker->Die(CharacterDieType::EnemyHit);
        walker->OffBoxCheckWhenEnd();
    }
    if (DogLevelPuzzle* dog = hit.GetComponentInParent<DogLevelPuzzle>()) dog->Die();
}

// Takes effect once, as a second hazard finds the state already Die. CheckWinPuzzle is raised from
// `hide`, which waits for the end of the death clip; with no such clip it runs at once, inside
// this call.
void EnemyPuzzle::Die(const Action& /*endDie*/) {
    if (enemyState == EnemyState::Die) return;
    // A turn still in progress would otherwise go on rotating the model during the death clip.
    _rotateTween.Kill();
    enemyState = EnemyState::Die;
    isDie = true;
    object().SetLayer(element_layers::kDeath);
    OffFunction();
    SoundDie();
    auto hide = [this] {
        Observer::CheckWinPuzzle.Raise(TargetLevelPuzzle::KillAllEnemies, false);
        object().SetActive(false);
    };
    if (auto* anim = enemyPuzzleAnim.Get(); anim && anim->die)
        anim->PlayDie(hide);
    else
        hide();
}

// Unlike Die, this leaves the object active: the body stays in place with its ice shown and its
// animation stopped. There is no clip to wait for, so the kill goal is checked at the end of this
// call.
void EnemyPuzzle::DieIce() {
    if (isDie || enemyState == EnemyState::Die || enemyState == EnemyState::Freeze) return;
    enemyState = EnemyState::Freeze;
    if (engine::Object* block = ice.Get()) block->SetActive(true);
    object().SetLayer(element_layers::kDeath);
    OffFunction();
    if (auto* anim = enemyPuzzleAnim.Get()) anim->PauseAllAnimByDisableAnimator();
    // Has to be set before CheckWinPuzzle is raised, so that a listener reading isDie already
    // finds this enemy among the dead.
    isDie = true;
    Unsubscribe();
    Observer::CheckWinPuzzle.Raise(TargetLevelPuzzle::KillAllEnemies, false);
}

void EnemyPuzzle::Lose(LevelPuzzle& /*level*/) {
    if (IsOver()) return;
    enemyState = EnemyState::Lose;
    if (auto* anim = enemyPuzzleAnim.Get()) anim->PlayLose();
}

// Tests single states instead of IsOver, because an enemy whose strike has just lost the level for
// the player is still in Attack and would be refused. Testing Win keeps the sound and clip from
// starting twice when both subscribed events arrive.
void EnemyPuzzle::Win(LevelPuzzle& /*level*/) {
    if (enemyState == EnemyState::Die || enemyState == EnemyState::Lose || enemyState == EnemyState::Win) return;
    enemyState = EnemyState::Win;
    SoundWin();
    if (auto* anim = enemyPuzzleAnim.Get()) anim->PlayWin();
}

// The three sound switches list each EnemyType and have no default, so a new kind stays silent
// until it is added to all of them.
void EnemyPuzzle::SoundAttack() const {
    switch (enemyType) {
    case EnemyType::ThinThief:
        Observer::ThinThiefAttack.Raise();
        break;
    case EnemyType::FatThief:
        Observer::FatThiefAttack.Raise();
        break;
    case EnemyType::Spider:
        Observer::SpiderAttack.Raise();
        break;
    case EnemyType::Bitch:
        break;
    }
}

void EnemyPuzzle::SoundDie() const {
    switch (enemyType) {
    case EnemyType::ThinThief:
        Observer::ThinThiefDie.Raise();
        break;
    case EnemyType::FatThief:
        Observer::FatThiefDie.Raise();
        break;
    case EnemyType::Spider:
        Observer::SpiderDie.Raise();
        break;
    case EnemyType::Bitch:
        Observer::BitchDie.Raise();
        break;
    }
}

void EnemyPuzzle::SoundWin() const {
    switch (enemyType) {
    case EnemyType::ThinThief:
        Observer::ThinThiefWin.Raise();
        break;
    case EnemyType::FatThief:
        Observer::FatThiefWin.Raise();
        break;
    case EnemyType::Spider:
        Observer::SpiderWin.Raise();
        break;
    case EnemyType::Bitch:
        Observer::BitchWin.Raise();
        break;
    }
}

// Fills each material slot, so a mesh with several materials keeps no unburnt part. The meshes all
// share the one matBurn, and without it the look stays unchanged.
void EnemyPuzzle::Burn() {
    if (!matBurn) return;
    for (engine::MeshRenderer* mesh : object().GetComponentsInChildren<engine::MeshRenderer>(true))
        for (std::size_t i = 0; i < mesh->MaterialCount(); ++i)
            mesh->SetMaterial(i, matBurn);
}

// With a death clip set, Die only starts it, so the burnt material shows on the body until `hide`
// switches the object off.
void EnemyPuzzle::CollisionLavaSeed2D(LavaSeed2D& /*lava*/) {
    Observer::LavaMelt.Raise();
    Die({});
    Burn();
}

void EnemyPuzzle::ForceBombCompleted() {
    Die({});
    Burn();
}

void EnemyPuzzle::CollisionIce(IceSeed2D& /*ice*/) { DieIce(); }
// Its only collider is its reach, so a shard can only ever meet it there.
void EnemyPuzzle::TriggerIce(IceSeed2D& /*ice*/) { DieIce(); }

void EnemyPuzzle::OnPoisonInteraction() { Die({}); }

void EnemyPuzzle::ExecuteLaserTrigger() {
    Observer::LavaMelt.Raise();
    Die({});
    Burn();
}

// Measures from the enemy's own position, not from posRaycast: with checkGroundDistance 0.2, a
// floor 0.3 below counts as InTheAir. The result is also stored, since Idle(false) and Attack
// refuse to act in the air.
bool EnemyPuzzle::CheckGround() {
    const engine::vec3 p = transform().Position();
    const bool ground =
        static_cast<bool>(engine::Physics2D::Raycast({p.x, p.y}, {0, -1}, checkGroundDistance, groundLayer));
    enemyGroundState = ground ? EnemyGroundState::OnGround : EnemyGroundState::InTheAir;
    return ground;
}

// Relies on being called on each frame. The first call starts a turn of 0.2 s, calls during the
// turn are ignored by Rotate, and once the side matches each further call moves the enemy one
// step.
void EnemyPuzzle::GoToward(bool right) {
    const EnemyFaceDirection side = right ? EnemyFaceDirection::Right : EnemyFaceDirection::Left;
    if (enemyFaceDirection != side)
        Rotate(side, kTurnSeconds, [this] { Idle(false); });
    else
        Move(right);
}

// _targetDir remembers the side being chased. A target on the right is taken first unless the
// enemy is already after one on the left, so with a target on each side it does not turn back and
// forth.
void EnemyPuzzle::Update() {
    if (isDie || enemyState == EnemyState::Die) return;
    // Comes before the Attack test so that enemyGroundState stays current during a strike.
    CheckGround();
    if (enemyState == EnemyState::Attack) return;
    const engine::Transform* from = posRaycast.Get();
    if (!from) return;
    const engine::vec2 origin(from->Position().x, from->Position().y);
    const engine::RaycastHit2D right = engine::Physics2D::Raycast(origin, {1, 0}, kUnlimited, targetLayer);
    if (!right) return;
    if (IsTarget(*right.collider) && _targetDir != TypeTarget::Left) {
        _targetDir = TypeTarget::Right;
        // The side is still remembered, but a walker whose level has ended is no longer
        // approached.
        if (IsWalkerAtTheEnd(right.collider->object())) return;
        GoToward(true);
        return;
    }
    const engine::RaycastHit2D left = engine::Physics2D::Raycast(origin, {-1, 0}, kUnlimited, targetLayer);
    // Losing sight on the left frees the enemy to take a target on its right again.
    if (!left) {
        _targetDir = TypeTarget::None;
        return;
    }
    // Something else blocks the view on the left, so the chase ends. With _targetDir back at None,
    // a target on the right that was passed over in this frame can be taken in the next.
    if (!IsTarget(*left.collider)) {
        _targetDir = TypeTarget::None;
        Idle(false);
        return;
    }
    _targetDir = TypeTarget::Left;
    if (IsWalkerAtTheEnd(left.collider->object())) return;
    GoToward(false);
}

// The "Trap" tag and gas kill on contact whatever their speed; anything else is handed to
// HitByRock, which tests both tag and speed.
void EnemyPuzzle::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().CompareTag("Trap")) {
        Die({});
        Observer::SoundSpikeTrap.Raise();
        return;
    }
    // The cloud poisons only what touches a body, and this reach is all the body there is.
    if (other.object().GetComponent<PoisonGas>()) {
        OnPoisonInteraction();
        return;
    }
    HitByRock(other.object(), other.AttachedRigidbody());
}

// Runs for as long as the contact lasts, so a target already in reach is struck as soon as Attack
// allows it, for instance after a landing. For the dog TakeDamage does nothing; its death comes
// from OnHitPlayer at the clip event.
void EnemyPuzzle::OnTriggerStay2D(engine::Collider2D& other) {
    ITakeDamage* target = other.object().GetComponent<ITakeDamage>();
    if (!target) return;
    target->TakeDamage();
    Attack(other);
}

void EnemyPuzzle::OnCollisionEnter2D(const engine::Collision2D& collision) {
    HitByRock(collision.gameObject(), collision.otherRigidbody);
}

// deathForce is compared with a speed, and an equal speed kills. With deathForce 3, a rock falling
// at (0, -4) kills, while one moving at (2, 1), about 2.24, does not. A rock without a rigid body
// is ignored.
void EnemyPuzzle::HitByRock(const engine::Object& other, const engine::Rigidbody2D* body) {
    if (!other.CompareTag("SmallRock") && !other.CompareTag("BigRock")) return;
    if (body && glm::length(body->Velocity()) >= deathForce) Die({});
}

void FatThiefEnemyPuzzle::Describe(engine::Type<FatThiefEnemyPuzzle>& type) {
    type.Field("fatThiefEnemyAnim", &FatThiefEnemyPuzzle::fatThiefEnemyAnim)
        .Field("lootTransform", &FatThiefEnemyPuzzle::lootTransform);
}
ENGINE_TYPE(FatThiefEnemyPuzzle, EnemyPuzzle)

void FatThiefEnemyPuzzle::OnTriggerEnter2D(engine::Collider2D& other) {
    // Without this call the override would leave the fat thief untouched by traps, gas and rocks
    // that enter its trigger.
    EnemyPuzzle::OnTriggerEnter2D(other);
    if (other.object().CompareTag("Gem")) LootMoney(other.object());
}

void FatThiefEnemyPuzzle::LootMoney(engine::Object& gem) {
    // The loot state is set before the clip starts, so a second gem met while the first is being
    // taken is ignored, and Update stops steering the thief at once.
    if (_lootState == FatThiefPuzzleLootState::Loot || isDie) return;
    _lootState = FatThiefPuzzleLootState::Loot;
    // The gem is taken only at the clip's "loot" event. If it is gone by then the handle gives
    // null and `take` does nothing. Without a loot clip, `take` runs immediately.
    engine::Handle<Gem> loot = gem.GetComponent<Gem>();
    auto take = [this, loot] {
        Gem* g = loot.Get();
        engine::Transform* to = lootTransform.Get();
        if (g && to) g->Collection(*to, false);
    };
    if (FatThiefEnemyAnim* anim = fatThiefEnemyAnim.Get(); anim && anim->loot)
        anim->PlayLoot(take, [this] { Idle(true); });
    else
        take();
}

void FatThiefEnemyPuzzle::Update() {
    // A frozen or beaten thief stays where it fell.
    if (isDie || enemyState == EnemyState::Die) return;
    // Stricter than the base Update, which looks for targets in the air as well: here a falling
    // thief neither turns nor runs.
    if (!CheckGround() || enemyState == EnemyState::Attack || _lootState == FatThiefPuzzleLootState::Loot) return;
    const engine::Transform* from = posRaycast.Get();
    if (!from) return;
    const engine::vec2 origin(from->Position().x, from->Position().y);
    // Both sides of the box that is swept, so a gem or target somewhat above or below the line
    // from posRaycast is still noticed, where a thin ray would miss it.
    constexpr float kSight = 2.2f;
    // Gives two answers: the result says whether to go there, isTarget whether it is a target at
    // all. They differ for a player at the end of her level: isTarget is true and the result
    // false, so the thief does not approach, and if she is on the right, the left is not searched.
    auto wanted = [](const engine::RaycastHit2D& hit, bool& isTarget) {
        engine::Object& o = hit.collider->object();
        if (o.CompareTag("Player")) {
            isTarget = true;
            return !IsWalkerAtTheEnd(o);
        }
        isTarget = o.CompareTag("Gem") || o.CompareTag("Dog");
        return isTarget;
    };
    bool isTarget = false;
    const engine::RaycastHit2D right =
        engine::Physics2D::BoxCast(origin, engine::vec2(kSight), 0, {1, 0}, kUnlimited, targetLayer);
    if (!right) return;
    if (wanted(right, isTarget)) {
        GoToward(true);
        return;
    }
    if (isTarget) return;
    const engine::RaycastHit2D left =
        engine::Physics2D::BoxCast(origin, engine::vec2(kSight), 0, {-1, 0}, kUnlimited, targetLayer);
    if (!left) return;
    if (wanted(left, isTarget))
        GoToward(false);
    else if (!isTarget)
        Idle(false);
}

} // namespace game
