/*
 * Looks for the woman with a box cast to the right and then to the left, turns the rival toward
 * her and throws a pooled egg. Update picks the side, AttackThrow holds the Attack state from the
 * start of the clip to the end of the pause, and that state keeps Update from starting a second
 * throw. ThrowRottenEgg hands the egg to RottenEggBulletPuzzle, and from there it flies on its own
 * until its first collision sends it back to the pool.
 */
#include "game/cast/puzzle/bitch_puzzle.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/scene/transform.h"
#include "game/cast/puzzle/women_level_puzzle.h"
#include "game/elements/props/moving_props.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/flow/level_controller.h"
#include "game/levels/puzzle/level_puzzle.h"

namespace game {

namespace {
constexpr float kSight = 2.2f;
constexpr float kUnlimited = 1e9f;
constexpr float kTurnSeconds = 0.2f;
/// After this long a throw is over and she may throw again.
constexpr float kThrowSeconds = 0.35f;
constexpr float kEggTilt = 30;
constexpr float kBrokenEggScale = 0.8f;
constexpr float kBrokenEggDepth = 1;
constexpr float kEffectSeconds = 3;

// Both the thrown egg and its broken effect hang under the current puzzle level. Null comes back
// when there is no controller or no level, and the caller has to expect that.
engine::Transform* PuzzleRoot() {
    LevelController* levels = LevelController::Instance();
    LevelPuzzle* level = levels ? levels->currentLevelPuzzle.Get() : nullptr;
    return level ? &level->transform() : nullptr;
}
} // namespace

void BitchPuzzle::Describe(engine::Type<BitchPuzzle>& type) {
    type.Field("rottenEggBulletPuzzle", &BitchPuzzle::rottenEggBulletPuzzle)
        .Field("holdToThrowTransform", &BitchPuzzle::holdToThrowTransform);
}
ENGINE_TYPE(BitchPuzzle, EnemyPuzzle)

void BitchPuzzle::Update() {
    // A frozen or beaten rival throws no more.
    if (isDie || enemyState == EnemyState::Attack || enemyState == EnemyState::Die) return;
    if (!CheckGround()) return;
    const engine::Transform* from = posRaycast.Get();
    if (!from) return;
    const engine::vec2 origin(from->Position().x, from->Position().y);
    bool right = true;
    engine::RaycastHit2D hit =
        engine::Physics2D::BoxCast(origin, engine::vec2(kSight), 0, {1, 0}, kUnlimited, targetLayer);
    if (!hit) return;
    // The cast reports the nearest hit in targetLayer, so anything there that stands between her
    // and the woman hides the woman.
    if (!hit.collider->object().CompareTag("Player")) {
        hit = engine::Physics2D::BoxCast(origin, engine::vec2(kSight), 0, {-1, 0}, kUnlimited, targetLayer);
        if (!hit) return;
        if (!hit.collider->object().CompareTag("Player")) {
            Idle(false);
            return;
        }
        right = false;
    }
    if (IsWalkerAtTheEnd(hit.collider->object())) return;
    // The throw waits for the turn to end. She is not yet in Attack during those 0.2 seconds, so
    // AttackThrow asks IsOver() before it commits.
    Rotate(right ? EnemyFaceDirection::Right : EnemyFaceDirection::Left, kTurnSeconds,
           [this, right] { AttackThrow(right); });
}

void BitchPuzzle::AttackThrow(bool isThrowRight) {
    if (IsOver()) return;
    enemyState = EnemyState::Attack;
    auto* anim = enemyPuzzleAnim.Get();
    if (!anim) return;
    // The pause before the next throw runs from the throw itself: started with the clip, it would bring back the
    // idle clip before the throw's moment and no egg would ever leave her hand.
    anim->PlayAttack(
        [this, isThrowRight] {
            ThrowRottenEgg(isThrowRight);
            Timers().After(kThrowSeconds, [this] {
                // Only a throw still under way ends here; a death or an ending since keeps its state.
                if (enemyState != EnemyState::Attack) return;
                enemyState = EnemyState::Idle;
                Idle(false);
            });
        },
        {});
}

void BitchPuzzle::ThrowRottenEgg(bool isThrowRight) {
    const engine::Object* egg = rottenEggBulletPuzzle.Get();
    const engine::Transform* hold = holdToThrowTransform.Get();
    if (!egg || !hold) return;
    engine::Object& thrown = engine::Pool::Spawn(*egg, PuzzleRoot());
    // A pooled egg still has the place and rotation of its last flight, so both are set before
    // BeingThrown tilts and launches it.
    thrown.transform().SetPosition(hold->Position());
    thrown.transform().SetRotation(engine::quat(1, 0, 0, 0));
    if (auto* bullet = thrown.GetComponent<RottenEggBulletPuzzle>()) bullet->BeingThrown(isThrowRight);
}

void RottenEggBulletPuzzle::Describe(engine::Type<RottenEggBulletPuzzle>& type) {
    type.Field("throwSpeed", &RottenEggBulletPuzzle::throwSpeed)
        .Field("rigid", &RottenEggBulletPuzzle::rigid)
        .Field("col", &RottenEggBulletPuzzle::col)
        .Field("goRotate", &RottenEggBulletPuzzle::goRotate);
}
ENGINE_TYPE(RottenEggBulletPuzzle)

void RottenEggBulletPuzzle::Awake() {
    if (GoRotate* spinner = goRotate.Get()) spinner->SetEnabled(false);
}

// Starts one flight: a throw to the right tilts the egg by 30 degrees and gives it 15 along x at
// the default throwSpeed, one to the left -30 and -15. The flag cleared by the last collision is
// set again for each throw.
void RottenEggBulletPuzzle::BeingThrown(bool isThrowRight) {
    isBeingThrown = true;
    transform().SetLocalEulerAngles({0, 0, isThrowRight ? kEggTilt : -kEggTilt});
    if (GoRotate* spinner = goRotate.Get()) spinner->SetEnabled(true);
    if (engine::Collider2D* c = col.Get()) c->SetEnabled(true);
    if (engine::Rigidbody2D* body = rigid.Get()) {
        // With the height frozen, gravity cannot pull the egg down and it flies level.
        body->SetConstraints(engine::Freeze2D::PositionY);
        body->SetVelocity({isThrowRight ? throwSpeed : -throwSpeed, 0});
    }
}

void RottenEggBulletPuzzle::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // One impact can bring several contacts; only the first may break the egg, or it would be
    // despawned twice.
    if (!isBeingThrown) return;
    engine::Object& other = collision.gameObject();
    if (other.CompareTag("Player"))
        if (WomenLevelPuzzle* woman = other.GetComponentInParent<WomenLevelPuzzle>())
            woman->Die(CharacterDieType::DirtyGreen);
    isBeingThrown = false;
    const engine::vec3 p = transform().Position();
    // The effect's place is given relative to the root by subtracting positions alone. An egg at
    // (5, 2, 0) under a root at (1, 0, 0) breaks at (4, 2, 1).
    if (VisualEffectsController* effects = VisualEffectsController::Instance())
        if (engine::Transform* root = PuzzleRoot())
            effects->SpawnEffect(VisualEffectType::BrokenRottenEgg,
                                 p + engine::vec3(0, 0, kBrokenEggDepth) - root->Position(), root,
                                 engine::vec3(kBrokenEggScale), true, kEffectSeconds);
    if (SoundController* sound = SoundController::Instance()) sound->PlayFX(SoundType::BrokenRottenEgg);
    engine::Pool::Despawn(object());
}

} // namespace game
