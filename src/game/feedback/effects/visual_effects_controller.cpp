/*
 * Finds the table row for a requested kind, picks one of its templates and spawns a pooled copy,
 * which is placed, optionally moved to another parent, scaled, restarted and handed back to the
 * pool with a delay. The lookup by kind serves both spawning and the upkeep of the table. A failed
 * lookup or pick ends the spawn before anything is taken from the pool. The table is the one state
 * these methods share, and spawning leaves it unchanged.
 */
#include "game/feedback/effects/visual_effects_controller.h"

#include "engine/animation/player.h"
#include "engine/content/type.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/ui/rect_transform.h"
#include "tamsel/util/c_random.h"

#include <algorithm>

namespace game {

ENGINE_ENUM(VisualEffectType, Default, Explosion, SnowThaw, AppearSmoke, ExplosionHolder, DestroyFood, LightMix,
            HammerBuild, WaterFall, LavaFall, Disappear, ChangeShapeGood, ChangeShapeBad, SmokeUI, HammerUI,
            BrokenRottenEgg)
ENGINE_TYPE(VisualEffectData)
ENGINE_TYPE(VisualEffectsController)

namespace {

// The kinds run from 0 without gaps, so the last value plus one is their number: 15 + 1 = 16. A
// kind added after BrokenRottenEgg must replace it here, or UpdateVisualEffects gives it no row.
constexpr int kTypeCount = static_cast<int>(VisualEffectType::BrokenRottenEgg) + 1;

/// A pooled copy comes back switched on where the last spawn left it: its particles and clips start over.
void Replay(engine::Object& effect) {
    for (auto* particles : effect.GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->Clear();
        particles->Play();
    }
    for (auto* player : effect.GetComponentsInChildren<engine::AnimationPlayer>())
        if (const engine::AnimationClip* clip = player->FindClip(player->playOnStart)) player->Restart(*clip);
}

} // namespace

void VisualEffectData::Describe(engine::Type<VisualEffectData>& type) {
    type.Field("visualEffectType", &VisualEffectData::visualEffectType)
        .Field("effectList", &VisualEffectData::effectList);
}

const engine::Object* VisualEffectData::GetRandomEffect() const { return Tamsel::C::PickRandom(effectList).Get(); }

void VisualEffectsController::Describe(engine::Type<VisualEffectsController>& type) {
    type.Field("visualEffectDatas", &VisualEffectsController::visualEffectDatas);
}

void VisualEffectsController::SpawnEffect(VisualEffectType visualEffectType, engine::vec3 position,
                                          engine::Transform* parent, std::optional<engine::vec3> localScale,
                                          bool isDestroyedOnEnd, float timeDestroy, bool applyRectTransform,
                                          engine::Transform* fxParent) {
    const VisualEffectData* data = GetVisualEffectDataByType(visualEffectType);
    if (!data) return;
    const engine::Object* original = data->GetRandomEffect();
    if (!original) return;
    engine::Object& effect = engine::Pool::Spawn(*original, parent);
    // Null when the copy has a plain transform; the position is then set as a local one even if
    // applyRectTransform was asked for. The anchored form drops position.z.
    auto* rect = dynamic_cast<engine::RectTransform*>(&effect.transform());
    if (applyRectTransform && rect)
        rect->SetAnchoredPosition({position.x, position.y});
    else
        effect.transform().SetLocalPosition(position);
    // Must follow the placement: the position is meant in the space of the first parent, and under
    // fxParent the same numbers would name another spot.
    if (fxParent) effect.transform().SetParent(fxParent, true);
    if (localScale) effect.transform().SetLocalScale(*localScale);
    Replay(effect);
    if (isDestroyedOnEnd) engine::Pool::Despawn(effect, timeDestroy);
}

const VisualEffectData* VisualEffectsController::GetVisualEffectDataByType(VisualEffectType visualEffectType) const {
    // The result points into visualEffectDatas, so it must not be kept across a change of the
    // table such as UpdateVisualEffects.
    auto it = std::find_if(visualEffectDatas.begin(), visualEffectDatas.end(),
                           [&](const VisualEffectData& d) { return d.visualEffectType == visualEffectType; });
    return it == visualEffectDatas.end() ? nullptr : &*it;
}

bool VisualEffectsController::IsItemExistedByVisualEffectType(VisualEffectType visualEffectType) const {
    return GetVisualEffectDataByType(visualEffectType) != nullptr;
}

void VisualEffectsController::UpdateVisualEffects() {
    // Added rows have no templates: the kind then counts as existing, yet spawning it still plays
    // nothing.
    for (int value = 0; value < kTypeCount; ++value)
        if (!IsItemExistedByVisualEffectType(static_cast<VisualEffectType>(value)))
            visualEffectDatas.push_back(VisualEffectData{static_cast<VisualEffectType>(value), {}});
    // For rows Explosion, SnowThaw, Explosion the second Explosion is dropped with its templates;
    // they are not merged into the first.
    std::vector<VisualEffectData> kept;
    for (VisualEffectData& row : visualEffectDatas)
        if (std::none_of(kept.begin(), kept.end(),
                         [&](const VisualEffectData& k) { return k.visualEffectType == row.visualEffectType; }))
            kept.push_back(std::move(row));
    visualEffectDatas = std::move(kept);
}

} // namespace game
