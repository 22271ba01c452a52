/*
 * Moves the level's cameras in answer to observer events and switches objects for the result
 * screens. An explosion shakes the default camera. A win or lose screen makes the player camera
 * pick its character afresh, swap the culling masks, darken a backdrop and run its turn, move and
 * zoom side by side over `timeFollow`. Pin and puzzle levels take separate branches, with the pin
 * level tested first, and OffObject makes the same distinction for the object it sits on.
 */
#include "game/flow/level_cameras.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "game/cast/dog/dog_pull_pin.h"
#include "game/cast/puzzle/dog_level_puzzle.h"
#include "game/cast/puzzle/women_level_puzzle.h"
#include "game/cast/woman/woman_pull_pin.h"
#include "game/flow/level_controller.h"
#include "game/flow/off_object.h"
#include "game/state/observer.h"

namespace game {

void CameraDefault::Describe(engine::Type<CameraDefault>& type) {
    type.Field("camDefault", &CameraDefault::camDefault)
        .Field("camPlayer", &CameraDefault::camPlayer)
        .Field("shakeDuration", &CameraDefault::shakeDuration)
        .Field("shakeStrength", &CameraDefault::shakeStrength)
        .Field("vibrato", &CameraDefault::vibrato);
}
ENGINE_TYPE(CameraDefault)

void CameraDefault::Start() {
    const LevelController* levels = LevelController::Instance();
    // Only a puzzle level copies the player camera's size, so that both cameras start with the
    // same framing there.
    if (levels && levels->currentLevelPuzzle && camDefault && camPlayer)
        camDefault->orthographicSize = camPlayer->orthographicSize;
    Observer::BombExplosion.Subscribe(this, &CameraDefault::ShakeCamera);
}

void CameraDefault::ShakeCamera() {
    if (shakeTween.IsActive() || !camDefault) return;
    // The handle is emptied on completion, so the test above lets the next explosion start a new
    // shake.
    shakeTween = Tweens()
                     .ShakePosition(camDefault->transform(), shakeDuration, shakeStrength, vibrato, kShakeRandomness)
                     .OnComplete([this] { shakeTween = {}; });
}

void CameraGamePlay::Describe(engine::Type<CameraGamePlay>& type) {
    type.Field("canvasDefault", &CameraGamePlay::canvasDefault)
        .Field("easeCamera", &CameraGamePlay::easeCamera)
        .Field("timeFollow", &CameraGamePlay::timeFollow)
        .Field("offsetForLvPullPin", &CameraGamePlay::offsetForLvPullPin)
        .Field("offsetForLvVk1", &CameraGamePlay::offsetForLvVk1)
        .Field("rotateEndGamePullPin", &CameraGamePlay::rotateEndGamePullPin)
        .Field("rotateEndGameVk1", &CameraGamePlay::rotateEndGameVk1)
        .Field("fade", &CameraGamePlay::fade)
        .Field("fadeLv3D", &CameraGamePlay::fadeLv3D)
        .Field("layersToDisable", &CameraGamePlay::layersToDisable)
        .Field("layersToEnable", &CameraGamePlay::layersToEnable)
        .Field("ScaleChangeCam", &CameraGamePlay::ScaleChangeCam);
}
ENGINE_TYPE(CameraGamePlay)

engine::Camera* CameraGamePlay::OwnCamera() const { return GetComponent<engine::Camera>(); }

void CameraGamePlay::Start() {
    const LevelController* levels = LevelController::Instance();
    // A pin level takes precedence when both are set, matching the order of the branches in Setup
    // and FollowCharaterWinLose.
    isPuzzle = levels && levels->currentLevelPuzzle && !levels->currentLevel;
    Observer::OnShowPopupWin.Subscribe(this, &CameraGamePlay::FollowCharaterWinLose);
    Observer::OnShowPopupLose.Subscribe(this, &CameraGamePlay::FollowCharaterWinLose);
    // Holds an orthographic size or a field of view in degrees, depending on the projection. The
    // closing zoom is reckoned from this starting value, so it has to be read before any zoom
    // runs.
    if (const engine::Camera* camera = OwnCamera())
        startSize =
            camera->projection == engine::Projection::Orthographic ? camera->orthographicSize : camera->fieldOfView;
    offset = isPuzzle ? offsetForLvVk1 : offsetForLvPullPin;
}

void CameraGamePlay::Setup() {
    if (auto* f = fade.Get()) f->object().SetActive(false);
    if (auto* f = fadeLv3D.Get()) f->object().SetActive(false);
    // Cleared first, so a level without a fitting character leaves nothing to follow instead of
    // the previous one.
    followed.Reset();
    isWomen = false;
    const LevelController* levels = LevelController::Instance();
    if (!levels) return;
    if (const Level* pin = levels->currentLevel.Get()) {
        // A dog level without its DogPullPin follows nobody; it does not fall back to a woman in
        // the level.
        if (pin->typePlayer == TypePlayer::Dog) {
            if (DogPullPin* dog = pin->object().GetComponentInChildren<DogPullPin>()) followed = dog->transform();
        } else if (WomanPullPin* woman = pin->object().GetComponentInChildren<WomanPullPin>()) {
            // The pin level's woman is framed at her chest.
            engine::Transform* chest = woman->posVfx.Get();
            followed = chest ? *chest : woman->transform();
            isWomen = true;
        }
    } else if (const LevelPuzzle* puzzle = levels->currentLevelPuzzle.Get()) {
        // Only the woman is followed in a puzzle level. With a dog alone, the camera turns and
        // zooms but does not move.
        if (WomenLevelPuzzle* woman = puzzle->InitObjectInLevelPuzzle.womenLevelPuzzle.Get()) {
            followed = woman->transform();
            isWomen = true;
        }
    }
}

void CameraGamePlay::FollowCharaterWinLose() {
    // Comes before any camera tween, while the camera still has its starting pose.
    if (engine::Canvas* canvas = canvasDefault.Get()) canvas->StandInWorld();
    // Hides both backdrops and picks the character again, so only the backdrop of this kind of
    // level is switched on below.
    Setup();
    const LevelController* levels = LevelController::Instance();
    if (!levels) return;
    engine::Camera* camera = OwnCamera();
    engine::SpriteRenderer* backdrop = nullptr;
    engine::vec3 endRotation{0};
    if (const Level* pin = levels->currentLevel.Get()) {
        // With the default masks, 0 leaves this camera no layer to draw, while all bits set give
        // the player camera every layer.
        if (auto* c = pin->camDefault.Get()) c->cullingMask = layersToDisable;
        if (auto* c = pin->camPlayer.Get()) c->cullingMask = layersToEnable;
        backdrop = fade.Get();
        endRotation = rotateEndGamePullPin;
    } else if (const LevelPuzzle* puzzle = levels->currentLevelPuzzle.Get()) {
        // The characters step in front of the darkened house.
        const auto toFront = [](engine::Transform& t) {
            const engine::vec3 at = t.Position();
            // Only the depth changes; the camera's target below uses the character's x and y,
            // which stay the same.
            t.SetPosition({at.x, at.y, kPuzzleCharacterDepth});
        };
        if (WomenLevelPuzzle* woman = puzzle->InitObjectInLevelPuzzle.womenLevelPuzzle.Get())
            toFront(woman->transform());
        if (DogLevelPuzzle* dog = puzzle->InitObjectInLevelPuzzle.dogLevelPuzzle.Get()) toFront(dog->transform());
        if (auto* c = puzzle->camDefault.Get()) c->cullingMask = layersToDisable;
        if (auto* c = puzzle->camPlayer.Get()) c->cullingMask = layersToEnable;
        backdrop = fadeLv3D.Get();
        endRotation = rotateEndGameVk1;
    } else {
        return;
    }
    if (backdrop) {
        backdrop->object().SetActive(true);
        // Fades from the alpha the backdrop has now, not from clear, up to 220/255, about 0.86.
        fadeSequence =
            Tweens().Value(backdrop->color.a, kFadeAlpha, timeFollow, [backdrop](float a) { backdrop->color.a = a; });
    }
    rotateSequence = Tweens().Rotate(transform(), endRotation, timeFollow).SetEase(easeCamera);

    // Without a character in the level there is nothing to move to; the camera only turns and zooms.
    if (const engine::Transform* character = followed.Get()) {
        const engine::vec3 at = character->Position();
        // Takes x and y from the character but depth from the camera itself. With an offset of 1,
        // a woman at y 2 puts the camera at y 3, and a dog at y 2 puts it at y -0.5.
        const engine::vec3 to{at.x + offset.x, at.y + offset.y - (isWomen ? 0 : kOtherCharacterDrop),
                              transform().Position().z + offset.z};
        moveSequence = Tweens().Move(transform(), to, timeFollow).SetEase(easeCamera);
    }

    // Tested this late because the turn and the move need only the transform; the zoom alone needs
    // a camera.
    if (!camera) return;
    if (camera->projection == engine::Projection::Orthographic) {
        // A puzzle camera starting at 15 closes in to 10. A pin camera still at its starting size
        // goes out from 8 to 13, since 8 is below the small limit of 10, and in from 12 to 10.
        float size = 0;
        if (isPuzzle)
            size = startSize - kPuzzleZoomIn;
        else
            size = camera->orthographicSize < kPinSmallSize ? startSize + kPinZoomOut : startSize - kPinZoomIn;
        zoomSequence =
            Tweens()
                .Value(camera->orthographicSize, size, timeFollow, [camera](float s) { camera->orthographicSize = s; })
                .SetEase(easeCamera);
    } else {
        // In perspective a narrower field of view closes in, for example from 60 to 43 degrees, in
        // pin and puzzle levels alike.
        zoomSequence = Tweens()
                           .Value(camera->fieldOfView, startSize - kPerspectiveZoomIn, timeFollow,
                                  [camera](float f) { camera->fieldOfView = f; })
                           .SetEase(easeCamera);
    }
}

void CameraGamePlay::ChangeRatioObjectFollowCam(engine::Transform& objectChangeSizeAndPos,
                                                const engine::Camera& camBefore) const {
    const engine::Camera* camera = OwnCamera();
    if (!camera) return;
    // Screen coordinates are the space both cameras share, so the point goes out through the old
    // camera and back through this one. Both poses are read at the moment of the call; a camera
    // that moves afterwards no longer matches.
    const engine::vec3 screen = camBefore.WorldToScreenPoint(objectChangeSizeAndPos.Position());
    objectChangeSizeAndPos.SetPosition(camera->ScreenToWorldPoint(screen));
    // At 1.75 a local scale of 3.5 becomes 2. Each call divides again, so a second call on the
    // same object shrinks it further.
    objectChangeSizeAndPos.SetLocalScale(objectChangeSizeAndPos.LocalScale() / ScaleChangeCam);
}

// The fade and zoom setters hold plain pointers to the backdrop and the camera, so the tweens are
// stopped here and not left to write into objects that may be going away.
void CameraGamePlay::OnDisable() {
    fadeSequence.Kill();
    rotateSequence.Kill();
    moveSequence.Kill();
    zoomSequence.Kill();
}

void OffObject::Describe(engine::Type<OffObject>& type) {
    type.Field("isHideOnWin", &OffObject::isHideOnWin)
        .Field("isHideOnLose", &OffObject::isHideOnLose)
        .Field("isActiveForLevelTypeVk1", &OffObject::isActiveForLevelTypeVk1);
}
ENGINE_TYPE(OffObject)

void OffObject::Start() {
    // The two flags subscribe independently to one shared handler; with neither set, the object
    // ignores the result screens.
    if (isHideOnWin) Observer::OnShowPopupWin.Subscribe(this, &OffObject::OnResultScreen);
    if (isHideOnLose) Observer::OnShowPopupLose.Subscribe(this, &OffObject::OnResultScreen);
}

void OffObject::OnResultScreen() {
    const LevelController* levels = LevelController::Instance();
    if (!levels) return;
    // A pin level switches the object off whatever the flag says. In a puzzle level the flag
    // decides: set, the object goes off; unset, it is switched on, even if it was off before.
    if (levels->currentLevel)
        object().SetActive(false);
    else if (levels->currentLevelPuzzle)
        object().SetActive(!isActiveForLevelTypeVk1);
}

} // namespace game
