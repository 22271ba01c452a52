/*
 * Registers the element base and the shared layer names, and finds the running level for code that
 * needs a parent for effects or elements. The lookups ask LevelController on each call instead of
 * keeping a result, so they follow a change of level, and they return null while there is no
 * controller.
 */
#include "game/elements/element_level.h"

#include "engine/content/type.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/flow/level_controller.h"
#include "game/levels/long/level_long.h"
#include "game/levels/pin/level.h"
#include "game/levels/puzzle/level_puzzle.h"

namespace game {

void ElementLevel::Describe(engine::Type<ElementLevel>& type) {
    type.Field("id", &ElementLevel::id).Field("stateInLevel", &ElementLevel::stateInLevel);
}
ENGINE_TYPE(ElementLevel)

namespace {
// The bool exists only so that its initializer runs, which names the layers during static
// initialization.
const bool kLayersNamed = [] {
    engine::Layers::Define(element_layers::kCharacter, "Character");
    engine::Layers::Define(element_layers::kStone, "Stone");
    engine::Layers::Define(element_layers::kDeath, "Death");
    engine::Layers::Define(element_layers::kGemFire, "GemFire");
    return true;
}();
} // namespace

Level* CurrentPinLevel() {
    LevelController* levels = LevelController::Instance();
    return levels ? levels->currentLevel.Get() : nullptr;
}

engine::Transform* CurrentLevelRoot() {
    LevelController* levels = LevelController::Instance();
    if (!levels) return nullptr;
    // The first level found wins, in the order pin, puzzle, long.
    if (Level* l = levels->currentLevel.Get()) return &l->transform();
    if (LevelPuzzle* l = levels->currentLevelPuzzle.Get()) return &l->transform();
    if (LevelLong* l = levels->currentLevelLong.Get()) return &l->transform();
    return nullptr;
}

void SpawnEffectInLevel(VisualEffectType type, engine::vec3 position, float seconds) {
    engine::Transform* root = CurrentLevelRoot();
    VisualEffectsController* effects = VisualEffectsController::Instance();
    // With no running level or no effects controller the request is dropped silently, so callers
    // need no checks of their own.
    if (!root || !effects) return;
    // The effect is placed in the level's space: the level's root stands at the origin, unrotated.
    effects->SpawnEffect(type, position - root->Position(), root, engine::vec3(1.0f), true, seconds);
}

} // namespace game
