#pragma once
/// A camera: what part of the world is drawn where. Cameras draw in order of Depth, lower first, so an
/// interface camera with a higher depth and no clear stacks over the level camera. Only objects whose layer is
/// in CullingMask are drawn. The viewport is a fraction of the game area (letterboxed window).
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <array>
#include <vector>

namespace engine {

class Texture;
template <class T> class Type;
class RenderTarget;

enum class CameraClear { SolidColor, Sky, Nothing };
enum class Projection { Orthographic, Perspective };

struct Ray {
    vec3 origin{0};
    vec3 direction{0, 0, 1};
    [[nodiscard]] vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A plane n.p + d = 0, normal pointing into the frustum.
struct Plane {
    vec3 normal{0, 1, 0};
    float distance = 0;
    [[nodiscard]] float SignedDistance(vec3 p) const { return glm::dot(normal, p) + distance; }
};

class Camera : public Component {
public:
    Projection projection = Projection::Orthographic;
    /// Half the view height in world units (orthographic).
    float orthographicSize = 5;
    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60;
    float nearClip = 0.3f, farClip = 1000;
    float depth = 0;
    unsigned cullingMask = ~0u;
    CameraClear clear = CameraClear::SolidColor;
    Color backgroundColor = Color::Rgb8(49, 77, 121);
    /// Sky gradient, top and bottom, for CameraClear::Sky.
    Color skyTop = Color::Rgb8(120, 180, 240), skyBottom = Color::Rgb8(230, 240, 250);
    /// Fraction of the game area: x, y from the bottom-left, width, height.
    Rect viewport{0, 0, 1, 1};
    /// Width over height to project with; 0 follows the shape of what the camera draws into.
    float aspect = 0;

    static void Describe(engine::Type<Camera>& type);

    /// The enabled camera tagged "MainCamera", else the first enabled camera; nullptr when none.
    static Camera* Main();
    /// Enabled cameras, in drawing order.
    static const std::vector<Camera*>& AllInOrder();

    /// Width over height to project with: `aspect` when set, else that of what this camera draws into.
    [[nodiscard]] float Aspect() const;
    [[nodiscard]] mat4 ViewMatrix() const;
    [[nodiscard]] mat4 ProjectionMatrix() const;
    [[nodiscard]] mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    /// The camera's pixel rectangle in the drawable (or target), from the bottom-left.
    [[nodiscard]] Rect PixelRect() const;

    /// Screen points are pixels of the drawable from the bottom-left (the input module's convention).
    [[nodiscard]] Ray ScreenPointToRay(vec2 screen) const;
    /// z of the input is the distance from the camera along its forward axis.
    [[nodiscard]] vec3 ScreenToWorldPoint(vec3 screen) const;
    /// x, y in pixels from the bottom-left; z the distance in front of the camera.
    [[nodiscard]] vec3 WorldToScreenPoint(vec3 world) const;
    /// Left, right, bottom, top, near, far; normals point inside.
    [[nodiscard]] std::array<Plane, 6> FrustumPlanes() const;

    /// Draws into this target instead of the window (icons); nullptr for the window.
    void SetTargetTexture(RenderTarget* target) { target_ = target; }
    [[nodiscard]] RenderTarget* TargetTexture() const { return target_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    RenderTarget* target_ = nullptr;
};

} // namespace engine
