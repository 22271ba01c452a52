/*
 * Runs the contact between food and grill and turns its outcome into win or lose requests. A grill
 * starts in the normal state; the first food to touch its contact box is collected, swaps its 2D
 * body for a 3D one and is judged by its type. Hazards take two other paths: food is burnt or
 * blown up, while a grill goes through SetupState, which swaps the looks and raises the loss.
 * Subclasses supply only the looks and the hooks around the break.
 */
#include "game/elements/holders/grill_holder.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/substances/water_seed2d.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"

#include <algorithm>

namespace game {

ENGINE_TYPE(ElementHolderSingle, ElementLevel)
ENGINE_TYPE(GrillBase, ElementLevel)
ENGINE_TYPE(GrillHolder, GrillBase)
ENGINE_TYPE(HomelessGrillHolder, GrillBase)

namespace {
constexpr float kEffectSeconds = 3.0f;
/// The 2D body is gone by then, so the 3D one does not start inside it.
constexpr float kSettleDelay = 0.01f;
} // namespace

void ElementHolderSingle::Describe(engine::Type<ElementHolderSingle>& type) {
    type.Field("matFire", &ElementHolderSingle::matFire)
        .Field("mesh", &ElementHolderSingle::mesh)
        .Field("typeElement", &ElementHolderSingle::typeElement)
        .Field("isCollected", &ElementHolderSingle::isCollected)
        .Field("col2D", &ElementHolderSingle::col2D)
        .Field("rigid2D", &ElementHolderSingle::rigid2D);
}

// The flag goes up first, because GrillBase ignores food that already carries it.
void ElementHolderSingle::Collected() {
    isCollected = true;
    ChangeTo3DPhysics();
}

// The radius is read before the 2D collider is destroyed and then carried by value into the
// delayed step. A circle gives its own radius, a capsule half its shorter side (0.6 by 1.0 gives
// 0.3), and any other shape or a missing collider keeps 0.5.
void ElementHolderSingle::ChangeTo3DPhysics() {
    float radius = 0.5f;
    if (engine::Collider2D* collider = col2D.Get()) {
        if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(collider)) radius = circle->radius;
        if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider2D*>(collider))
            radius = std::min(capsule->size.x, capsule->size.y) / 2;
        collider->Destroy();
    }
    if (engine::Rigidbody2D* body = rigid2D.Get()) body->Destroy();
    // A repeated call replaces the pending timer, so two of them cannot both add a body.
    sequence.Kill();
    sequence = Timers().After(kSettleDelay, [this, radius] {
        auto& body = object().AddComponent<engine::Rigidbody>();
        // It settles where it landed: no rolling off the bars.
        body.SetConstraints(
            static_cast<int>(engine::Freeze3D::PositionZ) | static_cast<int>(engine::Freeze3D::RotationX) |
            static_cast<int>(engine::Freeze3D::RotationY) | static_cast<int>(engine::Freeze3D::RotationZ));
        object().AddComponent<engine::SphereCollider>().radius = radius;
    });
}

// The timer captures this object, so it must not fire once the food is disabled.
void ElementHolderSingle::OnDisable() { sequence.Kill(); }

void ElementHolderSingle::UpdateMatFireLava() {
    // Every material slot is filled, so a mesh with several submeshes burns as a whole. Without a
    // fire material the colours stay, but the layer and particles below still change.
    if (matFire)
        if (engine::MeshRenderer* renderer = mesh.Get())
            renderer->SetMaterials(std::vector<std::shared_ptr<engine::Material>>(renderer->MaterialCount(), matFire));
    // A flat food takes the fire material's colour.
    if (matFire)
        for (engine::SpriteRenderer* sprite : object().GetComponentsInChildren<engine::SpriteRenderer>())
            sprite->SetColor(matFire->color);
    object().SetLayer(element_layers::kDeath);
    for (engine::ParticleSystem* particles : object().GetComponentsInChildren<engine::ParticleSystem>())
        particles->object().SetActive(false);
}

void ElementHolderSingle::ForceBombCompleted() {
    SpawnEffectInLevel(VisualEffectType::DestroyFood, transform().Position(), kEffectSeconds);
    object().SetActive(false);
    // Food that is already off still bursts and disappears, but does not ask for the loss again.
    if (!IsOn()) return;
    Observer::CheckLose.Raise(true);
    OffFunction();
}

// Lava and laser share this path. Unlike a blast it leaves the food visible in its burnt look, and
// the loss is raised only while the element is still on.
void ElementHolderSingle::Burn() {
    SpawnEffectInLevel(VisualEffectType::DestroyFood, transform().Position(), kEffectSeconds);
    UpdateMatFireLava();
    if (!IsOn()) return;
    Observer::LavaMelt.Raise();
    Observer::CheckLose.Raise(true);
    OffFunction();
}

void ElementHolderSingle::CollisionLavaSeed2D(LavaSeed2D&) { Burn(); }
void ElementHolderSingle::ExecuteLaserTrigger() { Burn(); }

// The grills.

void GrillBase::Describe(engine::Type<GrillBase>& type) {
    type.Field("stateHolder", &GrillBase::stateHolder).Field("colCheck", &GrillBase::colCheck);
}

void GrillHolder::Describe(engine::Type<GrillHolder>& type) {
    type.Field("grillNormal", &GrillHolder::grillNormal).Field("grillBroken", &GrillHolder::grillBroken);
}

void HomelessGrillHolder::Describe(engine::Type<HomelessGrillHolder>& type) {
    type.Field("fxFire", &HomelessGrillHolder::fxFire)
        .Field("homeLessGrillNormal", &HomelessGrillHolder::homeLessGrillNormal)
        .Field("homeLessGrillBroken", &HomelessGrillHolder::homeLessGrillBroken)
        .Field("isHitBomb", &HomelessGrillHolder::isHitBomb);
}

void GrillBase::Start() { SetupState(StateHolder::Normal); }

// The order matters: the normal look goes first, then OnBreaking can adjust the effects, then the
// broken look appears, and the loss is raised last. Either look may be missing. Setting Normal
// raises nothing, which is why Start can use it.
void GrillBase::SetupState(StateHolder state) {
    stateHolder = state;
    if (engine::Object* look = NormalLook()) look->SetActive(state == StateHolder::Normal);
    if (state == StateHolder::Broken) OnBreaking();
    if (engine::Object* look = BrokenLook()) look->SetActive(state == StateHolder::Broken);
    if (state == StateHolder::Broken) Observer::CheckLose.Raise(true);
}

void GrillBase::OffBoxCheckCollision() {
    if (engine::Collider2D* box = colCheck.Get()) box->SetEnabled(false);
}

void GrillBase::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // The collider may sit on a child, so the food component is looked up on the object that owns
    // the rigidbody, when there is one.
    engine::Rigidbody2D* body = collision.otherRigidbody;
    engine::Object& other = body ? body->object() : collision.gameObject();
    ElementHolderSingle* food = other.GetComponent<ElementHolderSingle>();
    if (!food || food->IsCollected()) return;
    const Level* level = CurrentPinLevel();
    // On a level with another goal the food is left uncollected and the box stays on. With no
    // current level the check is passed over and the food is still judged.
    if (level && level->targetLevel != TargetLevel::Single) {
        engine::Log::Info("this item only set for single level. please set again target level");
        return;
    }
    food->Collected();
    // With the box off, later food is no longer judged by this grill. A food type that is neither
    // good nor bad is collected without a verdict.
    OffBoxCheckCollision();
    if (food->TypeElement() == TypeGift::Good_Food)
        Observer::CheckWin.Raise(true);
    else if (food->TypeElement() == TypeGift::Bad_Food)
        Observer::CheckLose.Raise(true);
}

void GrillBase::CollisionLavaSeed2D(LavaSeed2D&) {
    Observer::LavaMelt.Raise();
    SetupState(StateHolder::Broken);
    OffBoxCheckCollision();
}

void GrillBase::CollisionWaterSeed2D(WaterSeed2D& water) {
    // The water hook puts the fire out itself, since OnBreaking does so only after a blast.
    OnWater();
    SetupState(StateHolder::Broken);
    OffBoxCheckCollision();
    Observer::LavaCollisionWater.Raise();
    // The drop is used up by the grill.
    water.object().SetActive(false);
}

void GrillBase::ForceBombCompleted() {
    // This must come before SetupState: the street grill records the blast here, and OnBreaking
    // reads that record to decide whether the fire goes out.
    OnBomb();
    SetupState(StateHolder::Broken);
}

void HomelessGrillHolder::FireOut() {
    if (engine::Object* fire = fxFire.Get()) fire->SetActive(false);
}
void HomelessGrillHolder::OnBreaking() {
    if (isHitBomb) FireOut();
}
void HomelessGrillHolder::OnWater() { FireOut(); }

} // namespace game
