/*
 * Registers the base of the challenge levels with the engine's type system, exposing its one
 * field.
 */
#include "game/levels/challenge/level_challenge.h"

#include "engine/content/type.h"

namespace game {

void LevelChallenge::Describe(engine::Type<LevelChallenge>& type) {
    type.Field("challengeLevelType", &LevelChallenge::challengeLevelType);
}
ENGINE_TYPE(LevelChallenge)

} // namespace game
