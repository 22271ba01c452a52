#pragma once
/// The cutscene camera: the preset each shot puts on it, and the orbit round the woman that the outfit review
/// ends with.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/feedback/transform_element.h"

namespace engine {
class Camera;
class Object;
template <class T> class Type;
} // namespace engine

namespace game {

enum class TypeCamCutScene { ortho = 0, perspec = 1, perspecSkyBox = 2 };

/// Where a shot puts the cutscene camera and how it looks through it.
struct TransformAndProperiesCam : TransformElement {
    TypeCamCutScene typeCam = TypeCamCutScene::perspec;
    float valueFieldOfViewCam = 93;
    float sizeCam = 5;
    /// The shot opens with the orbit round `centerRotate`.
    bool isRotateCam = false;
    engine::Handle<engine::Object> centerRotate;

    static void Describe(engine::Type<TransformAndProperiesCam>& type);

    void SizeCam(float value) { sizeCam = value; }
    void FieldOfViewCam(float value) { valueFieldOfViewCam = value; }

    /// Places the camera (its local transform), sets its projection and clear, and starts its orbit when the
    /// preset asks for one. The camera must carry a RotateCam.
    void SetupPropertiesCam(engine::Camera& camera) const;
    static void CallResetCam(engine::Camera& camera);
};

/// The orbit: the field of view opens to 90 degrees, then the camera circles the centre for six seconds (three
/// times as fast for a moment) and the dating overlay hears that it is over.
class RotateCam final : public engine::Component {
public:
    engine::Handle<engine::Object> centerPointTransform;
    bool isRotate = false;
    float ratioChangeRotate = 1;
    engine::Handle<engine::Camera> cam;
    /// The field of view the orbit drives.
    float valFloat = 120;
    bool isLocalRotate = false;

    static void Describe(engine::Type<RotateCam>& type);

    [[nodiscard]] engine::Object* CenterPointTransform() const { return centerPointTransform.Get(); }
    [[nodiscard]] bool IsRotate() const { return isRotate; }
    [[nodiscard]] bool IsLocalRotate() const { return isLocalRotate; }

    void StartCam();
    /// Stops the turning and the widening at once. The orbit's later timers run on, so the end of the orbit
    /// is still announced when its time comes.
    void ResetCam();
    void StopRotate();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    static constexpr float kOrbitFieldOfView = 90;
    static constexpr float kRestFieldOfView = 120;
    static constexpr float kWidenSeconds = 1.5f;
    static constexpr float kDegreesPerSecond = 60;
    static constexpr float kFastRatio = 3;
    static constexpr float kSlowAfter = 0.5f, kFastFor = 1.5f, kOrbitRest = 4;

private:
    [[nodiscard]] engine::Camera* Camera() const;

    engine::Tween sequence_;
};

} // namespace game
