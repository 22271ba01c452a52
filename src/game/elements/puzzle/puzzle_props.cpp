/*
 * Gives the props of a puzzle house their answers to lava, blasts, lasers and touch. Most hide
 * their object; the goal props also report through the Observer, so that the level can be checked
 * for a loss. Candy and the mirror respond to whoever walks in as well, and candy raises the win
 * check only after the woman's collecting action reports back. Food is different when burnt: it
 * stays in the scene with a charred look.
 */
#include "game/elements/puzzle/puzzle_props.h"

#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/puzzle/women_level_puzzle.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/flow/game_manager.h"
#include "game/state/observer.h"

namespace game {

namespace {
/// How far back the mirror steps once she stands before it.
constexpr float kMirrorDepth = -10;
constexpr float kEffectSeconds = 3;
} // namespace

ENGINE_ENUM(TypeElementFoodPuzzle, Food, Drink)

ENGINE_TYPE(StaticElement)
ENGINE_TYPE(Broom, StaticElement)
ENGINE_TYPE(PickupPuzzle)
ENGINE_TYPE(FaceMask, PickupPuzzle)
ENGINE_TYPE(HammerPuzzle, PickupPuzzle)
ENGINE_TYPE(Candy)
ENGINE_TYPE(FirePlace, ElementLevel)
ENGINE_TYPE(RockPuzzle)
ENGINE_TYPE(Mirror_Veskar)

void StaticElement::ForceBombCompleted() { object().SetActive(false); }

void StaticElement::TriggerLava(LavaSeed2D& /*lava*/) {
    Observer::LavaMelt.Raise();
    object().SetActive(false);
}

// Lava may arrive as a trigger or as a solid contact, and both end in the same response.
void StaticElement::CollisionLavaSeed2D(LavaSeed2D& lava) { TriggerLava(lava); }

void PickupPuzzle::ForceBombCompleted() { object().SetActive(false); }

void Candy::Spoil() {
    // Once she has begun to take the candy, lava or a blast can no longer hide it or raise the
    // lose check.
    if (taken_) return;
    object().SetActive(false);
    Observer::CheckLosePuzzle.Raise(true);
}

void Candy::CollisionLavaSeed2D(LavaSeed2D& /*lava*/) {
    Observer::LavaMelt.Raise();
    Spoil();
}

void Candy::OnTriggerEnter2D(engine::Collider2D& other) {
    if (taken_ || !GameManager::IsPlaying() || !IsWalkerBody(other)) return;
    auto* woman = other.object().GetComponentInParent<WomenLevelPuzzle>();
    // A woman who is dead or blocked leaves the candy untaken, so a later entry can still collect
    // it.
    if (!woman || woman->isDead || woman->BlockState()) return;
    // Set before her action starts, because the callback comes later and another trigger in
    // between must not start a second pickup.
    taken_ = true;
    // She stops and picks it up; in her hand it is hers, and the goal is met.
    engine::Handle<Candy> self = this;
    // The callback holds a handle, not a raw pointer: if the candy is gone by then, hiding is
    // skipped but the win check is still raised.
    woman->SetStateCharacter(StateCharacter::Collect, {}, [self] {
        if (Candy* candy = self.Get()) candy->object().SetActive(false);
        Observer::CheckWinPuzzle.Raise(TargetLevelPuzzle::CollectCandy, false);
    });
}

void PickupPuzzle::CollisionLavaSeed2D(LavaSeed2D& /*lava*/) {
    Observer::LavaMelt.Raise();
    // Losing a pickup raises no lose check here, unlike candy and food.
    object().SetActive(false);
}

void FirePlace::DisableByBombOnLevel() {
    object().SetActive(false);
    Observer::CheckLosePuzzle.Raise(false);
}

void RockPuzzle::ForceBombCompleted() { object().SetActive(false); }

void RockPuzzle::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) { Observer::RockMove.Raise(); }

void Mirror_Veskar::ForceBombCompleted() {
    // A blast reports the loss straight to the game manager, whereas lava below only hides the
    // mirror.
    if (GameManager* gm = GameManager::Instance()) gm->OnLoseGame("Story");
    object().SetActive(false);
}

void Mirror_Veskar::TriggerLava(LavaSeed2D& /*lava*/) {
    Observer::LavaMelt.Raise();
    object().SetActive(false);
}

void Mirror_Veskar::OnTriggerEnter2D(engine::Collider2D& other) {
    IMirror* viewer = other.object().GetComponentInParent<IMirror>();
    // Anything without IMirror on itself or a parent passes by and leaves the mirror where it is.
    if (!viewer) return;
    viewer->OnMirrorTrigger();
    const engine::vec3 p = transform().Position();
    // Only z changes, and it is set rather than added to, so a second visit leaves the mirror at
    // the same depth.
    transform().SetPosition({p.x, p.y, kMirrorDepth});
}

void ElementFoodPuzzle::Describe(engine::Type<ElementFoodPuzzle>& type) {
    type.Field("matFire", &ElementFoodPuzzle::matFire)
        .Field("mesh", &ElementFoodPuzzle::mesh)
        .Field("typeFoodElement", &ElementFoodPuzzle::typeFoodElement)
        .Field("transformWomanFood", &ElementFoodPuzzle::transformWomanFood)
        .Field("rid", &ElementFoodPuzzle::rid);
}
ENGINE_TYPE(ElementFoodPuzzle, ElementLevel)

void ElementFoodPuzzle::ChangeTransformToCharacter(engine::Transform& target) {
    transform().SetParent(&target);
    // With a body left on it, physics would go on moving the item against her hand.
    if (engine::Rigidbody2D* body = rid.Get()) body->Destroy();
    for (engine::Collider2D* c : object().GetComponentsInChildren<engine::Collider2D>(true))
        c->SetEnabled(false);
    // Applied last, when the hand is already the parent, so that the placement is made relative to
    // it.
    transformWomanFood.SetupTransformElement(transform());
}

void ElementFoodPuzzle::UpdateMatFireLava() {
    // The material needs both fields set, but the layer change and the stopped sparkles below
    // happen regardless.
    if (matFire)
        if (engine::MeshRenderer* m = mesh.Get())
            for (std::size_t i = 0; i < m->MaterialCount(); ++i)
                m->SetMaterial(i, matFire);
    object().SetLayer(element_layers::kDeath);
    for (engine::ParticleSystem* sparkle : object().GetComponentsInChildren<engine::ParticleSystem>(true))
        sparkle->SetEnabled(false);
}

void ElementFoodPuzzle::CollisionLavaSeed2D(LavaSeed2D& /*lava*/) {
    Observer::LavaMelt.Raise();
    SpawnEffectInLevel(VisualEffectType::ExplosionHolder, transform().Position(), kEffectSeconds);
    // Raised for food and drink alike, as the type is not consulted. The laser path below leaves
    // this event out but otherwise does the same.
    Observer::LavaCollisionWater.Raise();
    UpdateMatFireLava();
    Observer::CheckLosePuzzle.Raise(true);
}

void ElementFoodPuzzle::ExecuteLaserTrigger() {
    Observer::LavaMelt.Raise();
    SpawnEffectInLevel(VisualEffectType::ExplosionHolder, transform().Position(), kEffectSeconds);
    UpdateMatFireLava();
    Observer::CheckLosePuzzle.Raise(true);
}

void ElementFoodPuzzle::ForceBombCompleted() {
    // A blast hides the item outright, so no burnt look is applied.
    object().SetActive(false);
    Observer::CheckLosePuzzle.Raise(true);
}

} // namespace game
