#include "game/levels/pin/level.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/elements/pins/pull_pin2d.h"

namespace game {

void Level::Describe(engine::Type<Level>& type) {
    type.Field("camDefault", &Level::camDefault)
        .Field("camPlayer", &Level::camPlayer)
        .Field("isSnowFall", &Level::isSnowFall)
        .Field("typeLevel", &Level::typeLevel)
        .Field("targetLevel", &Level::targetLevel)
        .Field("typePlayer", &Level::typePlayer)
        .Field("multiTargetName", &Level::multiTargetName)
        .Field("bonusMoney", &Level::bonusMoney);
}
ENGINE_TYPE(Level)

int Level::PinDraggedCounter() const { return PullPin2D::CountDragged(object()); }

} // namespace game
