#include "game/levels/puzzle/level_puzzle.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/elements/pins/pull_pin2d.h"

namespace game {

void LevelPuzzle::Describe(engine::Type<LevelPuzzle>& type) {
    type.Field("camDefault", &LevelPuzzle::camDefault)
        .Field("camPlayer", &LevelPuzzle::camPlayer)
        .Field("isSnowFall", &LevelPuzzle::isSnowFall)
        .Field("targetLevelPuzzle", &LevelPuzzle::targetLevelPuzzle)
        .Field("bonusMoney", &LevelPuzzle::bonusMoney);
}
ENGINE_TYPE(LevelPuzzle)

int LevelPuzzle::PinDraggedCounter() const { return PullPin2D::CountDragged(object()); }

} // namespace game
