#include "game/levels/long/level_long.h"

#include "engine/content/type.h"

namespace game {

void LevelLong::Describe(engine::Type<LevelLong>& type) { type.Field("bonusMoney", &LevelLong::bonusMoney); }
ENGINE_TYPE(LevelLong)

} // namespace game
