/*
 * Turns a resting weapon into a flat-flying trigger and settles what it hits. BeingThrown
 * reparents the weapon to the level, starts the result timeout, then sets body, spinner and
 * collider going. From there the trigger handlers of Hammer and RottenEgg decide the outcome, both
 * using EnemyOf to find the victim and SpawnInFront for the effect.
 */
#include "game/elements/weapons/weapon.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/enemies/enemy_level_pull_pin.h"
#include "game/cast/woman/woman_pull_pin.h"
#include "game/elements/element_level.h"
#include "game/elements/gifts/element_gift.h"
#include "game/elements/props/moving_props.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/flow/game_manager.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"

namespace game {

ENGINE_TYPE(Weapon)
ENGINE_TYPE(Hammer, Weapon)
ENGINE_TYPE(RottenEgg, Weapon)

namespace {
constexpr float kThrowTilt = 30.0f;
constexpr const char* kEnemy = "Enemy";

/// The enemy a collider belongs to, when it is one.
EnemyLevelPullPin* EnemyOf(engine::Collider2D& other) {
    // A collider may sit on a child, so the tag is read from the object of the attached body, and
    // from the collider's own object only when there is no body.
    engine::Rigidbody2D* body = other.AttachedRigidbody();
    engine::Object& owner = body ? body->object() : other.object();
    if (!owner.CompareTag(kEnemy)) return nullptr;
    return owner.GetComponentInParent<EnemyLevelPullPin>(true);
}

void SpawnInFront(VisualEffectType type, const engine::Transform& at, float scale) {
    VisualEffectsController* effects = VisualEffectsController::Instance();
    if (!effects) return;
    constexpr float kSeconds = 3.0f;
    effects->SpawnEffect(type, at.Position() + engine::vec3(0, 0, 1), nullptr, engine::vec3(scale), true, kSeconds,
                         false, CurrentLevelRoot());
}
} // namespace

void Weapon::Describe(engine::Type<Weapon>& type) {
    type.Field("throwSpeed", &Weapon::throwSpeed)
        .Field("rigid", &Weapon::rigid)
        .Field("col", &Weapon::col)
        .Field("goRotate", &Weapon::goRotate)
        .Field("isBeingThrown", &Weapon::isBeingThrown);
}

void Weapon::Start() {
    // BeingThrown switches the spinner back on.
    if (GoRotate* spinner = goRotate.Get()) spinner->SetEnabled(false);
}

void Weapon::BeingThrown(bool isThrowRight) {
    isBeingThrown = true;
    if (ElementGift* gift = object().GetComponent<ElementGift>()) gift->Destroy();
    object().SetActive(true);
    if (Level* level = CurrentPinLevel()) {
        transform().SetParent(&level->transform(), true);
        // Flattened to the level's own depth once the level is the parent, since the position is
        // local.
        const engine::vec3 at = transform().LocalPosition();
        transform().SetLocalPosition({at.x, at.y, 0});
        // The level owns the timer, so a replay or a trip home drops it.
        level->Timers().After(kResultTimeout, [] {
            // The callback captures nothing of the weapon, which may be inactive by then after a
            // hit.
            const GameManager* game = GameManager::Instance();
            // In any other state the timeout does nothing, so a level already decided keeps its
            // result.
            if (game && (game->gameState == GameState::WaitingResult || game->gameState == GameState::PlayingGame))
                Observer::CheckLose.Raise(true);
        });
    }
    // Tilts by 30 degrees, with the sign following the side of the throw.
    transform().SetLocalEulerAngles({0, 0, isThrowRight ? kThrowTilt : -kThrowTilt});
    if (engine::Rigidbody2D* body = rigid.Get()) {
        body->SetSimulated(true);
        // Gravity does not move a kinematic body, so the throw keeps its height: at speed 15 it
        // covers 45 units before the 3 s timeout.
        body->SetBodyType(engine::BodyType2D::Kinematic);
        body->SetConstraints(engine::Freeze2D::PositionY);
        body->SetVelocity({isThrowRight ? throwSpeed : -throwSpeed, 0});
    }
    if (GoRotate* spinner = goRotate.Get()) spinner->SetEnabled(true);
    if (engine::Collider2D* collider = col.Get()) {
        // Made a trigger before it is enabled, so a collider that was off never acts as a solid
        // one, and hits arrive in OnTriggerEnter2D.
        collider->SetIsTrigger(true);
        collider->SetEnabled(true);
    }
}

// There is no check of isBeingThrown here, so a hammer at rest kills as well.
void Hammer::OnTriggerEnter2D(engine::Collider2D& other) {
    EnemyLevelPullPin* enemy = EnemyOf(other);
    if (!enemy) return;
    enemy->Die();
    object().SetActive(false);
    SpawnInFront(VisualEffectType::AppearSmoke, transform(), 1.5f);
    Observer::EnemyHitByWeapon.Raise();
}

void RottenEgg::OnTriggerEnter2D(engine::Collider2D& other) {
    // Until it is thrown, touching the egg has no effect.
    if (!isBeingThrown) return;
    if (EnemyLevelPullPin* enemy = EnemyOf(other)) {
        enemy->Die();
        enemy->Dirty();
    } else {
        engine::Rigidbody2D* body = other.AttachedRigidbody();
        engine::Object& owner = body ? body->object() : other.object();
        // Needs both the player tag and the WomanPullPin component. Anything else returns here,
        // and the egg flies on unbroken.
        WomanPullPin* woman = owner.CompareTag(element_tags::kPlayer) ? owner.GetComponent<WomanPullPin>() : nullptr;
        if (!woman) return;
        woman->WomenLoseDirty();
    }
    // Reached only after a hit on an enemy or the woman.
    object().SetActive(false);
    SpawnInFront(VisualEffectType::BrokenRottenEgg, transform(), 1.1f);
    if (SoundController* sound = SoundController::Instance()) sound->PlayFX(SoundType::BrokenRottenEgg);
}

void RottenEgg::TriggerWithLava() {
    if (_isTriggerWithLava) return;
    // Set before the call, so repeated contacts with lava report a single loss.
    _isTriggerWithLava = true;
    if (GameManager* game = GameManager::Instance()) game->OnLoseGame("Story");
}

} // namespace game
