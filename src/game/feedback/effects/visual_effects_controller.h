#pragma once
/// Every short-lived effect of the game comes from here: a kind, a place and a parent, and a pooled copy of one
/// of that kind's templates plays there and goes back to the pool after a delay.
///
///     VisualEffectsController::Instance()->SpawnEffect(VisualEffectType::Explosion, bomb.Position(), &levelRoot);
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "game/state/singleton.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
template <class T> class Type;
}

namespace game {

/// The values are stored in the effect table.
enum class VisualEffectType : std::int32_t {
    Default = 0,
    Explosion = 1,
    SnowThaw = 2,
    AppearSmoke = 3,
    ExplosionHolder = 4,
    DestroyFood = 5,
    LightMix = 6,
    HammerBuild = 7,
    WaterFall = 8,
    LavaFall = 9,
    Disappear = 10,
    ChangeShapeGood = 11,
    ChangeShapeBad = 12,
    SmokeUI = 13,
    HammerUI = 14,
    BrokenRottenEgg = 15
};

/// One row of the effect table: the templates of one kind, one picked at random for each spawn.
struct VisualEffectData {
    VisualEffectType visualEffectType = VisualEffectType::Default;
    std::vector<engine::Handle<engine::Object>> effectList;

    static void Describe(engine::Type<VisualEffectData>& type);
    /// Null when the row has no template.
    [[nodiscard]] const engine::Object* GetRandomEffect() const;
};

class VisualEffectsController final : public SingletonDontDestroy<VisualEffectsController> {
public:
    static constexpr float kDefaultTimeDestroy = 3.0f;

    /// At most one row a kind; only the first counts.
    std::vector<VisualEffectData> visualEffectDatas;

    static void Describe(engine::Type<VisualEffectsController>& type);

    /// Plays an effect of the kind at `position`, local to `parent` (or, with applyRectTransform, as the
    /// anchored position of an interface effect). With fxParent it then moves under that, keeping its place in
    /// the world; localScale, when given, is set last. Unless isDestroyedOnEnd is false, it goes back to the pool
    /// after timeDestroy seconds. A kind without a row or without templates plays nothing.
    void SpawnEffect(VisualEffectType visualEffectType, engine::vec3 position, engine::Transform* parent,
                     std::optional<engine::vec3> localScale = std::nullopt, bool isDestroyedOnEnd = true,
                     float timeDestroy = kDefaultTimeDestroy, bool applyRectTransform = false,
                     engine::Transform* fxParent = nullptr);

    [[nodiscard]] const VisualEffectData* GetVisualEffectDataByType(VisualEffectType visualEffectType) const;
    [[nodiscard]] bool IsItemExistedByVisualEffectType(VisualEffectType visualEffectType) const;
    /// Tidies the table: one row for every kind, the first of each kept, in the order the kinds first occur.
    void UpdateVisualEffects();
};

} // namespace game
