#include "game/levels/story/level_select.h"

#include "engine/content/type.h"

namespace game {

void LevelSelect::Describe(engine::Type<LevelSelect>& type) {
    type.Field("bonusMoney", &LevelSelect::bonusMoney).Field("endCutSceneLose", &LevelSelect::endCutSceneLose);
}
ENGINE_TYPE(LevelSelect)

} // namespace game
