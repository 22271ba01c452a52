/*
 * Registers the camera holder's type and its single field with the content system.
 */
#include "game/flow/camera_ui_controller.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"

namespace game {

void CameraUIController::Describe(engine::Type<CameraUIController>& type) {
    type.Field("camera", &CameraUIController::camera);
}
ENGINE_TYPE(CameraUIController)

} // namespace game
