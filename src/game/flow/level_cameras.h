#pragma once
/// The level's cameras at work: the default camera shakes on explosions, and the player camera moves, turns
/// and zooms onto the character when a result screen opens, behind a darkened backdrop. Both belong to the
/// level template and start with the level.
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace engine {
class Camera;
class Canvas;
class SpriteRenderer;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class CameraDefault final : public engine::Component {
public:
    engine::Handle<engine::Camera> camDefault;
    engine::Handle<engine::Camera> camPlayer;
    float shakeDuration = 1;
    engine::vec3 shakeStrength{0.3f};
    int vibrato = 1;

    static void Describe(engine::Type<CameraDefault>& type);

    /// Ignored while a shake runs, so explosions close together give one shake.
    void ShakeCamera();

    void Start() override;

private:
    static constexpr float kShakeRandomness = 90;
    engine::Tween shakeTween;
};

/// On the level's player camera.
class CameraGamePlay final : public engine::Component {
public:
    /// The level's own canvas, left standing in the level as the camera closes in.
    engine::Handle<engine::Canvas> canvasDefault;
    engine::Ease easeCamera = engine::Ease::Linear;
    float timeFollow = 0.7f;
    engine::vec3 offsetForLvPullPin{0};
    engine::vec3 offsetForLvVk1{0};
    /// End rotations, Euler degrees.
    engine::vec3 rotateEndGamePullPin{0};
    engine::vec3 rotateEndGameVk1{0};
    /// The backdrops darkened behind the character, in pin and in puzzle levels.
    engine::Handle<engine::SpriteRenderer> fade;
    engine::Handle<engine::SpriteRenderer> fadeLv3D;
    /// Culling masks of the default and the player camera at the end.
    std::uint32_t layersToDisable = 0;
    std::uint32_t layersToEnable = ~0u;
    float ScaleChangeCam = 1.75f;

    static void Describe(engine::Type<CameraGamePlay>& type);

    /// Hides both backdrops and picks the character to follow.
    void Setup();
    void FollowCharaterWinLose();
    /// Moves the object to where this camera sees what camBefore sees there, and shrinks it by ScaleChangeCam.
    void ChangeRatioObjectFollowCam(engine::Transform& objectChangeSizeAndPos, const engine::Camera& camBefore) const;

    void Start() override;
    void OnDisable() override;

private:
    /// How dark the backdrop gets, out of 1.
    static constexpr float kFadeAlpha = 220.0f / 255.0f;
    /// How far the camera closes in: orthographic sizes and a field of view in degrees.
    static constexpr float kPuzzleZoomIn = 5, kPinZoomOut = 5, kPinZoomIn = 2, kPinSmallSize = 10;
    static constexpr float kPerspectiveZoomIn = 17;
    /// A character that is not the woman is framed lower.
    static constexpr float kOtherCharacterDrop = 3.5f;
    /// Where the puzzle level's woman and dog stand in depth for the close-up.
    static constexpr float kPuzzleCharacterDepth = -10;

    [[nodiscard]] engine::Camera* OwnCamera() const;

    engine::Handle<engine::Transform> followed;
    bool isWomen = false;
    bool isPuzzle = false;
    float startSize = 0;
    engine::vec3 offset{0};
    engine::Tween fadeSequence, rotateSequence, moveSequence, zoomSequence;
};

} // namespace game
