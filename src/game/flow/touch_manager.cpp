/*
 * Keeps a single trail object and switches it on and off rather than making one per touch.
 * OnEnable creates it hidden and finds the home popup. While that popup is not showing, Update
 * either clears and hides the trail or places it, scales it and turns it on.
 */
#include "game/flow/touch_manager.h"

#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/object.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/screens/home/popup_home.h"
#include "game/screens/popup_controller.h"

namespace game {

void TouchManager::Describe(engine::Type<TouchManager>& type) {
    type.Field("slicerPrefab", &TouchManager::slicerPrefab)
        .Field("distanceFromCamera", &TouchManager::distanceFromCamera)
        .Field("scaleForLvPullPin", &TouchManager::scaleForLvPullPin)
        .Field("scaleForLvVk1", &TouchManager::scaleForLvVk1);
}
ENGINE_TYPE(TouchManager)

void TouchManager::OnEnable() {
    // The handle stays set while the component is disabled, so enabling it again makes no second
    // trail.
    if (!trail && slicerPrefab) {
        trail = &engine::Instantiate(*slicerPrefab);
        ClearAndHide();
    }
    if (!popupHome)
        if (auto* popups = PopupController::Instance()) popupHome = popups->Get<PopupHome>();
}

// Old particles and ribbon points are dropped before hiding; otherwise the next touch could show a
// streak left from the last one.
void TouchManager::ClearAndHide() {
    engine::Object* o = trail.Get();
    if (!o) return;
    for (auto* particles : o->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->Clear();
    for (auto* ribbon : o->GetComponentsInChildren<engine::TrailRenderer>(true))
        ribbon->Clear();
    o->SetActive(false);
}

void TouchManager::Update() {
    if (const PopupHome* home = popupHome.Get(); home && home->object().ActiveInHierarchy()) return;
    const LevelController* levels = LevelController::Instance();
    const bool traceable = levels && (levels->currentLevel || levels->currentLevelPuzzle || levels->currentLevelSelect);
    // front() is reached only once a finger is known to be down, so the list is not empty there.
    const engine::Finger* finger = engine::Input::AnyFingerDown() ? &engine::Input::Fingers().front() : nullptr;
    if (!GameManager::IsPlaying() || !finger || !traceable || !trail) {
        ClearAndHide();
        return;
    }
    // Moved and scaled while still hidden, so a new touch does not begin at the old spot.
    MoveTrailToCursor(finger->screenPosition);
    SetupScaleTrail();
    trail->SetActive(true);
}

namespace {

// The pin level is asked first; one without a default camera falls through to the puzzle level.
engine::Camera* LevelCamera(const LevelController& levels) {
    if (const Level* l = levels.currentLevel.Get(); l && l->camDefault) return l->camDefault.Get();
    if (const LevelPuzzle* l = levels.currentLevelPuzzle.Get(); l && l->camDefault) return l->camDefault.Get();
    return nullptr;
}

} // namespace

// The z given to the camera is a depth: at 5, the trail lies 5 units in front of it. Without a
// camera the trail keeps its position.
void TouchManager::MoveTrailToCursor(engine::vec2 screenPosition) {
    const LevelController* levels = LevelController::Instance();
    engine::Camera* camera = levels ? LevelCamera(*levels) : nullptr;
    if (!camera || !trail) return;
    trail->transform().SetPosition(camera->ScreenToWorldPoint(engine::vec3(screenPosition, distanceFromCamera)));
}

void TouchManager::SetupScaleTrail() {
    const LevelController* levels = LevelController::Instance();
    if (!GameManager::IsPlaying() || !levels || !trail) return;
    if (levels->currentLevelPuzzle)
        trail->transform().SetLocalScale(scaleForLvVk1);
    else
        trail->transform().SetLocalScale(scaleForLvPullPin);
}

} // namespace game
