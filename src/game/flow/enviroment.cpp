/*
 * Sets up a level's surroundings once it starts, then forwards finger events to the touch ray.
 * Start reads the current level from LevelController, gives it the two cameras and adapts the
 * projection, snow and ball holder to its kind. Input is heard only between OnEnable and
 * OnDisable, and isFingerDown carries the state of a gesture from one event to the next.
 */
#include "game/flow/enviroment.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/elements/touch_element.h"
#include "game/flow/level_controller.h"

namespace game {

void Enviroment::Describe(engine::Type<Enviroment>& type) {
    type.Field("cameraDefault", &Enviroment::cameraDefault)
        .Field("cameraPlayer", &Enviroment::cameraPlayer)
        .Field("snow", &Enviroment::snow)
        .Field("holderBall", &Enviroment::holderBall)
        .Field("layerMaskInputRayElement", &Enviroment::layerMaskInputRayElement);
}
ENGINE_TYPE(Enviroment)

void Enviroment::Start() {
    const LevelController* levels = LevelController::Instance();
    Level* pin = levels ? levels->currentLevel.Get() : nullptr;
    LevelPuzzle* puzzle = levels ? levels->currentLevelPuzzle.Get() : nullptr;
    // Pin levels are seen in perspective, puzzle levels flat.
    if (pin) {
        pin->camDefault = cameraDefault;
        pin->camPlayer = cameraPlayer;
        if (auto* camera = cameraDefault.Get()) camera->projection = engine::Projection::Perspective;
    }
    if (puzzle) {
        puzzle->camDefault = cameraDefault;
        puzzle->camPlayer = cameraPlayer;
        if (auto* camera = cameraDefault.Get()) camera->projection = engine::Projection::Orthographic;
    }
    // Snow is only ever switched on here; a level without snowfall leaves the object as it was.
    if (auto* o = snow.Get())
        if ((pin && pin->isSnowFall) || (puzzle && puzzle->isSnowFall)) o->SetActive(true);
    if (auto* o = holderBall.Get(); o && !pin) o->SetActive(false);
}

void Enviroment::OnEnable() {
    engine::Input::fingerDown.Subscribe(this, &Enviroment::OnFingerDown);
    engine::Input::fingerUpdate.Subscribe(this, &Enviroment::OnFingerUpdate);
    engine::Input::fingerUp.Subscribe(this, &Enviroment::OnFingerUp);
}

void Enviroment::OnDisable() {
    engine::Input::fingerDown.Unsubscribe(this, &Enviroment::OnFingerDown);
    engine::Input::fingerUpdate.Unsubscribe(this, &Enviroment::OnFingerUpdate);
    engine::Input::fingerUp.Unsubscribe(this, &Enviroment::OnFingerUp);
    // The finger's lift goes unheard while disabled, so a flag left up would cast rays on the next
    // enable without a new press.
    isFingerDown = false;
}

void Enviroment::OnFingerDown(const engine::Finger& finger) {
    // Leaving the flag down here makes OnFingerUpdate ignore the rest of this gesture, even after
    // the finger slides off the interface.
    if (finger.startedOverInterface) return;
    isFingerDown = true;
    RayElement(finger);
}

void Enviroment::OnFingerUpdate(const engine::Finger& finger) {
    if (isFingerDown) RayElement(finger);
}

void Enviroment::OnFingerUp(const engine::Finger&) { isFingerDown = false; }

void Enviroment::RayElement(const engine::Finger& finger) const {
    if (const engine::Camera* camera = cameraDefault.Get()) TouchElement(*camera, finger, layerMaskInputRayElement);
}

} // namespace game
