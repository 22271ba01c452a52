/*
 * Applies a shot's camera preset and runs the orbit that may follow it. SetupPropertiesCam poses
 * the camera, sets its projection and background, then hands the orbit flag to the RotateCam on
 * the same camera. There a tween drives valFloat, its completion turns on isLocalRotate and sets
 * three timers, and LateUpdate reads those values each frame to move the camera. The preset must
 * therefore be applied before StartCam runs.
 */
#include "game/cutscenes/cut_scene_camera.h"

#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/state/observer.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

ENGINE_ENUM(TypeCamCutScene, ortho, perspec, perspecSkyBox)
ENGINE_TYPE(TransformAndProperiesCam, TransformElement)

void TransformAndProperiesCam::Describe(engine::Type<TransformAndProperiesCam>& type) {
    type.Field("typeCam", &TransformAndProperiesCam::typeCam)
        .Field("valueFieldOfViewCam", &TransformAndProperiesCam::valueFieldOfViewCam)
        .Field("sizeCam", &TransformAndProperiesCam::sizeCam)
        .Field("isRotateCam", &TransformAndProperiesCam::isRotateCam)
        .Field("centerRotate", &TransformAndProperiesCam::centerRotate);
}

void TransformAndProperiesCam::SetupPropertiesCam(engine::Camera& camera) const {
    SetupTransformElement(camera.transform());
    RotateCam* orbit = camera.GetComponent<RotateCam>();
    switch (typeCam) {
    case TypeCamCutScene::ortho:
        camera.projection = engine::Projection::Orthographic;
        camera.orthographicSize = sizeCam;
        camera.clear = engine::CameraClear::SolidColor;
        break;
    case TypeCamCutScene::perspec:
        camera.projection = engine::Projection::Perspective;
        camera.fieldOfView = valueFieldOfViewCam;
        camera.clear = engine::CameraClear::SolidColor;
        break;
    case TypeCamCutScene::perspecSkyBox:
        camera.projection = engine::Projection::Perspective;
        camera.fieldOfView = valueFieldOfViewCam;
        camera.clear = engine::CameraClear::Sky;
        // Only this preset kind passes on a centre; with the others the orbit keeps whichever
        // centre the component already holds.
        if (orbit) orbit->centerPointTransform = centerRotate;
        break;
    }
    if (!orbit) return;
    // Set before StartCam, which returns at once when the flag is false. While it is true,
    // LateUpdate writes valFloat over the preset's field of view.
    orbit->isRotate = isRotateCam;
    orbit->StartCam();
}

void TransformAndProperiesCam::CallResetCam(engine::Camera& camera) {
    if (RotateCam* orbit = camera.GetComponent<RotateCam>()) orbit->ResetCam();
}

ENGINE_TYPE(RotateCam)

void RotateCam::Describe(engine::Type<RotateCam>& type) {
    type.Field("centerPointTransform", &RotateCam::centerPointTransform)
        .Field("isRotate", &RotateCam::isRotate)
        .Field("ratioChangeRotate", &RotateCam::ratioChangeRotate)
        .Field("cam", &RotateCam::cam)
        .Field("valFloat", &RotateCam::valFloat);
}

engine::Camera* RotateCam::Camera() const { return cam ? cam.Get() : GetComponent<engine::Camera>(); }

void RotateCam::Awake() {
    if (!cam)
        if (engine::Camera* own = GetComponent<engine::Camera>()) cam = *own;
}

void RotateCam::Start() { Observer::StopRotateCam.Subscribe(this, &RotateCam::StopRotate); }

// Counted from here, the tween ends at 1.5 s, the fast stretch runs from 2 s to 3.5 s, and the end
// is announced at 7.5 s. The camera turns 30 + 270 + 240 = 540 degrees, one and a half rounds.
void RotateCam::StartCam() {
    if (!isRotate) return;
    sequence_.Kill();
    sequence_ = Tweens()
                    .Value(valFloat, kOrbitFieldOfView, kWidenSeconds, [this](float v) { valFloat = v; })
                    .OnComplete([this] {
                        isLocalRotate = true;
                        // Three timers of their own: resetting the camera leaves them to run out.
                        Timers().After(kSlowAfter, [this] { ratioChangeRotate = kFastRatio; });
                        Timers().After(kSlowAfter + kFastFor, [this] { ratioChangeRotate = 1; });
                        Timers().After(kSlowAfter + kFastFor + kOrbitRest, [this] {
                            isLocalRotate = false;
                            Observer::SelectDating.Raise();
                        });
                    });
}

void RotateCam::ResetCam() {
    engine::Camera* camera = Camera();
    if (camera && camera->projection == engine::Projection::Perspective && valFloat != kRestFieldOfView && isRotate)
        valFloat = kRestFieldOfView;
    isLocalRotate = false;
    sequence_.Kill();
    // Takes the sky away again after a perspecSkyBox shot.
    if (camera) camera->clear = engine::CameraClear::SolidColor;
}

void RotateCam::StopRotate() { isLocalRotate = false; }

void RotateCam::LateUpdate() {
    engine::Camera* camera = Camera();
    if (!camera) return;
    // Comes before the return below, so the field of view already changes while the camera is not
    // yet turning.
    if (isRotate) camera->fieldOfView = valFloat;
    const engine::Object* center = centerPointTransform.Get();
    if (!isLocalRotate || !center) return;
    // A frame of 1/60 s gives -1 degree, or -3 during the fast stretch.
    const float degrees = engine::Clock::Main().DeltaTime() * -kDegreesPerSecond * ratioChangeRotate;
    const engine::quat turn = glm::angleAxis(glm::radians(degrees), engine::vec3(0, 1, 0));
    engine::Transform& t = camera->transform();
    const engine::vec3 pivot = center->transform().Position();
    // Offset and rotation get the same turn, so the distance to the centre and its place in the
    // picture stay as they were.
    t.SetPositionAndRotation(pivot + turn * (t.Position() - pivot), turn * t.Rotation());
}

} // namespace game
