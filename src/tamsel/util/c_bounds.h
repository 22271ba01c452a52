#pragma once
/// Measures of objects and views: hierarchy boxes, camera sizes, clip planes and depth parameters, frustum
/// visibility, the scenes of the game, and sprite measures.
#include "engine/core/math.h"
#include "tamsel/util/c_values.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class Object;
class Renderer;
class Sprite;
} // namespace engine

namespace Tamsel::C {

enum class Space { World, Self };

/// The box of the hierarchy's active renderers, meshes and interface graphics (enabled ones), or of its 3D
/// colliders when none of those gave one. In Self space the boxes are carried into the root's own space. True
/// when something contributed; otherwise `bounds` is the empty box.
bool CalculateBounds(const engine::Object& root, Bounds& bounds, Space space, bool renderers = true,
                     bool colliders = true, bool meshes = false, bool graphics = true, bool particles = false);
/// The box of the points; no points give a box whose minimum lies above its maximum.
[[nodiscard]] Bounds BoundsFromCorners(std::span<const engine::vec3> corners);
[[nodiscard]] Bounds GetRendererBounds(const engine::Object& go, bool includeInactive = true);

/// The world length `pixelSize` pixels cover at the distance `clipPlane`, and back.
[[nodiscard]] float ScreenToWorldSize(const engine::Camera& camera, float pixelSize, float clipPlane);
[[nodiscard]] float WorldToScreenSize(const engine::Camera& camera, float worldSize, float clipPlane);
/// A plane through `point` with `normal`, in the camera's space: (nx, ny, nz, d).
[[nodiscard]] engine::vec4 GetClipPlane(const engine::Camera& camera, engine::vec3 point, engine::vec3 normal);
/// Our depth buffer runs the usual way, near to far.
[[nodiscard]] constexpr bool DepthIsReversed() { return false; }
[[nodiscard]] engine::vec4 GetZBufferParams(const engine::Camera& camera, bool reversedDepth = DepthIsReversed());
/// The camera given, else the object's, else the main camera.
[[nodiscard]] engine::Camera* GetCamera(engine::Camera* camera, const engine::Object* gameObject = nullptr);
/// Whether the renderer's box touches the camera's view.
[[nodiscard]] bool IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera);

/// The paths of the open scenes: the one loaded alone first, then the added ones.
[[nodiscard]] std::vector<std::string> GetLoadedScenes();
/// The names of the build's scenes, in build order.
[[nodiscard]] std::vector<std::string> GetScenesInBuild();
/// A scene path's name: its file's name without folder or extension.
[[nodiscard]] std::string SceneName(std::string_view path);
[[nodiscard]] bool SceneContains(std::string_view sceneName);

/// The sprite's region as parts of its texture's size.
[[nodiscard]] engine::Rect LocalTextureRect(const engine::Sprite& sprite);
/// The sprite's size in world units.
[[nodiscard]] engine::vec2 ObjectSize(const engine::Sprite& sprite);

} // namespace Tamsel::C
