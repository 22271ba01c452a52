/*
 * Enlarges each listed orthographic camera once, at Awake, where the screen is too narrow for the
 * required half width.
 */
#include "game/levels/puzzle/house_framing.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"

#include <algorithm>

namespace game {

void HouseFraming::Describe(engine::Type<HouseFraming>& type) {
    type.Field("cameras", &HouseFraming::cameras).Field("halfWidth", &HouseFraming::halfWidth);
}
ENGINE_TYPE(HouseFraming)

float HouseFraming::FittedSize(float drawnFor, float halfWidth, float aspect) {
    // With halfWidth 6.1 and drawnFor 10, aspect 0.5 needs 12.2 and gets it, while aspect 0.8
    // needs only 7.625 and keeps 10. An aspect of zero or less skips the division.
    return aspect > 0 ? std::max(drawnFor, halfWidth / aspect) : drawnFor;
}

void HouseFraming::Awake() {
    for (const engine::Handle<engine::Camera>& handle : cameras)
        if (engine::Camera* camera = handle.Get())
            camera->orthographicSize = FittedSize(camera->orthographicSize, halfWidth, camera->Aspect());
}

} // namespace game
