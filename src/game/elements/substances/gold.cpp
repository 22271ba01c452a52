/*
 * Gives a gem its gray or coloured look, lets colour pass by touch and takes the gem out of play.
 * While gray, a gem checks its lasting contacts, takes colour through SetGrayState and books its
 * sparkle on _sequence2. Lava, a laser or, for a gray gem, a holder removes it at once, while a
 * bomb starts a countdown on _sequence. Each of these removals runs SwitchOff before raising
 * CheckLose, so the gem is already inactive when the loss check is asked for.
 */
#include "game/elements/substances/gold.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/state/observer.h"

namespace game {

ENGINE_ENUM(GrayState, Normal, Gray)

namespace {
constexpr const char* kGold = "Gold";
constexpr float kLightMixDelay = 0.05f;
constexpr float kLightMixSeconds = 0.2f;
constexpr float kDisappearSeconds = 0.8f;
constexpr float kBlastLifetime = 3.0f;

// A collider may hang under the object that owns the body, so the tag and the Gold component are
// looked up on the body's object, or on the touched object when there is no body.
engine::Object& Reached(const engine::Collision2D& collision) {
    return collision.otherRigidbody ? collision.otherRigidbody->object() : collision.gameObject();
}
} // namespace

void MergeElementGray::Describe(engine::Type<MergeElementGray>& type) {
    type.Field("grayState", &MergeElementGray::grayState)
        .Field("meshRenderer", &MergeElementGray::meshRenderer)
        .Field("matNormal", &MergeElementGray::matNormal)
        .Field("matGray", &MergeElementGray::matGray)
        .Field("isShowLightMix", &MergeElementGray::isShowLightMix);
}
ENGINE_TYPE(MergeElementGray, Element)

void Gold::Describe(engine::Type<Gold>&) {}
ENGINE_TYPE(Gold, MergeElementGray)

void MergeElementGray::SetGrayState(game::GrayState state) {
    // The state is stored before the material is looked for, so a gem without that material still
    // changes what GrayState reports and only its look stays as it was.
    grayState = state;
    const std::shared_ptr<engine::Material>& chosen = state == game::GrayState::Gray ? matGray : matNormal;
    if (!chosen) return;
    // A fresh copy, so that no other gem shares what this one shows.
    auto copy = std::make_shared<engine::Material>(*chosen);
    engine::Renderer* look = meshRenderer.Get();
    if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(look))
        mesh->SetMaterials(std::vector<std::shared_ptr<engine::Material>>(mesh->MaterialCount(), copy));
    else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(look))
        sprite->SetColor(copy->color);
}

void MergeElementGray::OnLightMix(engine::vec3 position, float scale) {
    if (isShowLightMix) return;
    isShowLightMix = true;
    if (VisualEffectsController* effects = VisualEffectsController::Instance())
        effects->SpawnEffect(VisualEffectType::LightMix, position, nullptr, engine::vec3(scale), true, kLightMixSeconds,
                             false, CurrentLevelRoot());
}

void Gold::Awake() { SetGrayState(grayState); }

void Gold::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (Reached(collision).CompareTag(kGold)) Observer::SoundGemCollisionItSelf.Raise();
}

void Gold::OnCollisionStay2D(const engine::Collision2D& collision) {
    // Only the gray gem of a touching pair acts. Checking on stay lets colour run down a row: with
    // gray A against gray B against coloured C, B turns first and A follows once it finds B
    // coloured.
    if (grayState != game::GrayState::Gray) return;
    engine::Object& other = Reached(collision);
    const Gold* gem = other.CompareTag(kGold) ? other.GetComponent<Gold>() : nullptr;
    if (!gem || gem->GrayState() != game::GrayState::Normal) return;
    SetGrayState(game::GrayState::Normal);
    if (isShowLightMix) return;
    _sequence2.Kill();
    // The position is read when the timer fires, so the sparkle appears where the gem is 0.05
    // seconds later.
    _sequence2 = Timers().After(kLightMixDelay, [this] { OnLightMix(transform().Position(), 1.0f); });
}

void Gold::OnTriggerEnter2D(engine::Collider2D& other) {
    if (grayState != game::GrayState::Gray || !other.object().CompareTag(element_tags::kHolder)) return;
    SpawnEffectInLevel(VisualEffectType::Disappear, transform().Position(), kDisappearSeconds);
    SwitchOff();
    Observer::CheckLose.Raise(false);
}

void Gold::SwitchOff() {
    OffFunction();
    object().SetActive(false);
}

void Gold::CollisionLavaSeed2D(LavaSeed2D&) {
    SwitchOff();
    Observer::LavaMelt.Raise();
    Observer::CheckLose.Raise(false);
}

void Gold::ExecuteLaserTrigger() {
    if (VisualEffectsController* effects = VisualEffectsController::Instance())
        effects->SpawnEffect(VisualEffectType::DestroyFood, transform().Position(), nullptr, engine::vec3(0.5f), true,
                             kDisappearSeconds, false, CurrentLevelRoot());
    SwitchOff();
    Observer::LavaMelt.Raise();
    Observer::CheckLose.Raise(false);
}

void Gold::ForceBombCompleted() {
    // A countdown under way is not restarted: blasts at 0 and 2 seconds still remove the gem at 3.
    if (_sequence.IsActive()) return;
    _sequence = Timers().After(kBlastLifetime, [this] {
        SwitchOff();
        Observer::CheckLose.Raise(false);
    });
}

void Gold::OnDestroy() {
    Element::OnDestroy();
    // Both timers' callbacks use this gem, so neither may outlive it.
    _sequence.Kill();
    _sequence2.Kill();
}

} // namespace game
