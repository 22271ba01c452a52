/*
 * Measures objects, cameras, scenes and sprites through free functions that keep no state between
 * calls. CalculateBounds gathers one box per component into a local BoxUnion and, for Self space,
 * carries world boxes over with ToSelf. The camera functions share one view of size: half the
 * visible height comes from the orthographic size, or from the half-angle tangent times the
 * distance. The scene functions go from build index to path to name, and SceneContains searches
 * the list that GetScenesInBuild makes anew.
 */
#include "tamsel/util/c_bounds.h"

#include "engine/content/assets.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/physics/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "tamsel/util/c_components.h"
#include "tamsel/util/world_boxes.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

namespace Tamsel::C {

using engine::vec3;

namespace {
// Keeps "no box yet" apart from a box of size zero. If the union began as a default box, objects
// spanning 10 to 12 could be stretched to whatever place that box has.
class BoxUnion {
public:
    void Add(const Bounds& b) {
        if (box_)
            box_->Encapsulate(b);
        else
            box_ = b;
    }
    [[nodiscard]] bool Any() const { return box_.has_value(); }
    [[nodiscard]] Bounds Result() const { return box_.value_or(Bounds{}); }

private:
    std::optional<Bounds> box_;
};

/// A world box's corners carried into the root's space, as the two corners of a new box.
Bounds ToSelf(const Bounds& world, const engine::Object& root) {
    const engine::mat4 toRoot = root.transform().WorldToLocal();
    return Bounds::FromMinMax(vec3(toRoot * engine::vec4(world.Min(), 1)), vec3(toRoot * engine::vec4(world.Max(), 1)));
}

template <class T> std::vector<T*> ActiveIn(const engine::Object& root) {
    return root.GetComponentsInChildren<T>(false);
}
} // namespace

bool CalculateBounds(const engine::Object& root, Bounds& bounds, Space space, bool renderers, bool colliders,
                     bool meshes, bool graphics, bool particles) {
    BoxUnion all;
    auto place = [&](const Bounds& world) { all.Add(space == Space::World ? world : ToSelf(world, root)); };
    if (renderers)
        for (engine::Renderer* r : ActiveIn<engine::Renderer>(root)) {
            if (!r->Enabled()) continue;
            // A particle system is itself a renderer here, so `particles` matters only when
            // `renderers` is set too.
            if (!particles && dynamic_cast<engine::ParticleSystem*>(r)) continue;
            place(WorldBox(*r));
        }
    if (meshes)
        for (engine::MeshRenderer* m : ActiveIn<engine::MeshRenderer>(root)) {
            if (!m->Mesh()) continue;
            const Bounds local = Bounds::FromMinMax(m->Mesh()->boundsMin, m->Mesh()->boundsMax);
            const engine::mat4& world = m->transform().LocalToWorld();
            const Bounds carried = Bounds::FromMinMax(vec3(world * engine::vec4(local.Min(), 1)),
                                                      vec3(world * engine::vec4(local.Max(), 1)));
            place(carried);
        }
    if (graphics)
        for (engine::Graphic* g : ActiveIn<engine::Graphic>(root)) {
            if (!g->Enabled()) continue;
            const auto corners = space == Space::World ? g->rect().WorldCorners() : g->rect().LocalCorners();
            all.Add(BoundsFromCorners(corners));
        }
    // The test is made once, before the loop, so when colliders are the fallback every enabled one
    // is joined, not just the first.
    if (colliders && !all.Any())
        for (engine::Collider* c : ActiveIn<engine::Collider>(root))
            if (c->Enabled()) place(WorldBox(*c));
    // Written on both outcomes: a caller's earlier value in `bounds` does not survive a false
    // result.
    bounds = all.Result();
    return all.Any();
}

Bounds BoundsFromCorners(std::span<const vec3> corners) {
    // Starting from the opposite extremes lets the first point replace both corners.
    vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (vec3 p : corners) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Bounds::FromMinMax(lo, hi);
}

// By default this counts inactive children too, whereas CalculateBounds asks for active ones only.
Bounds GetRendererBounds(const engine::Object& go, bool includeInactive) {
    return GetBounds<engine::Renderer>(go, includeInactive);
}

namespace {
float HalfFovTangent(const engine::Camera& camera) { return std::tan(camera.fieldOfView * 0.5f * engine::kDegToRad); }
bool Orthographic(const engine::Camera& camera) { return camera.projection == engine::Projection::Orthographic; }
} // namespace

// The view is 2 * orthographicSize high, or 2 * distance * tan(fov / 2) in perspective, and the
// pixels take their share of it. With a 90 degree field of view, distance 10 and a 1000 pixel high
// view, 100 pixels cover 2 * 100 * 10 * 1 / 1000 = 2 units. An orthographic camera ignores
// clipPlane.
float ScreenToWorldSize(const engine::Camera& camera, float pixelSize, float clipPlane) {
    const float a =
        Orthographic(camera) ? camera.orthographicSize * pixelSize : pixelSize * clipPlane * HalfFovTangent(camera);
    return 2 * a / camera.PixelRect().height;
}

float WorldToScreenSize(const engine::Camera& camera, float worldSize, float clipPlane) {
    // Half the visible height, so it must not be zero; a perspective camera therefore needs a
    // clipPlane other than 0. The example above runs back as 1000 * 2 * 0.5 / 10 = 100 pixels.
    const float b = Orthographic(camera) ? camera.orthographicSize : HalfFovTangent(camera) * clipPlane;
    return camera.PixelRect().height * worldSize * 0.5f / b;
}

engine::vec4 GetClipPlane(const engine::Camera& camera, vec3 point, vec3 normal) {
    const engine::mat4 view = camera.ViewMatrix();
    const vec3 p(view * engine::vec4(point, 1));
    // The w of 0 keeps the camera's position out of the direction; the point above needs its w of
    // 1 to be moved.
    vec3 n(view * engine::vec4(normal, 0));
    const float length = glm::length(n);
    // A normal too short to give a direction becomes zero instead of being divided by almost
    // nothing, and the whole plane is then (0, 0, 0, 0).
    n = length > 1e-5f ? n / length : vec3(0);
    return {n, -glm::dot(p, n)};
}

// With the result as (x, y, z, w), 1 / (z * depth + w) is the distance from the camera. For near 1
// and far 100 in the usual direction, z is -0.99 and w is 1: depth 0 gives 1 and depth 1 gives
// 100. Reversed depth swaps the two ends. Both clip distances must be nonzero.
engine::vec4 GetZBufferParams(const engine::Camera& camera, bool reversedDepth) {
    const double f = camera.farClip, n = camera.nearClip;
    if (reversedDepth)
        return {static_cast<float>(f / n - 1), 1.f, static_cast<float>(1 / n - 1 / f), static_cast<float>(1 / f)};
    return {static_cast<float>(1 - f / n), static_cast<float>(f / n), static_cast<float>(1 / f - 1 / n),
            static_cast<float>(1 / n)};
}

engine::Camera* GetCamera(engine::Camera* camera, const engine::Object* gameObject) {
    if (camera) return camera;
    if (gameObject)
        if (auto* own = gameObject->GetComponent<engine::Camera>()) return own;
    return engine::Camera::Main();
}

bool IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera) {
    const Bounds box = WorldBox(renderer);
    for (const engine::Plane& plane : camera.FrustumPlanes()) {
        // The sign of the normal picks the box corner lying farthest along it. If even that corner
        // is behind the plane, the whole box is. A box can pass every plane and still lie just
        // outside near a frustum edge, so true means "not ruled out".
        const vec3 farthest = box.center + box.extents * glm::sign(plane.normal);
        if (plane.SignedDistance(farthest) < 0) return false;
    }
    return true;
}

std::vector<std::string> GetLoadedScenes() {
    std::vector<std::string> paths;
    for (const engine::SceneInfo& scene : engine::Scenes::Loaded())
        paths.push_back(scene.path);
    return paths;
}

std::string SceneName(std::string_view path) { return engine::Scenes::NameOf(path); }

std::vector<std::string> GetScenesInBuild() {
    std::vector<std::string> names;
    // The count is held to 0 before the cast, as a negative one would turn into a huge unsigned
    // size.
    names.reserve(static_cast<std::size_t>(std::max(engine::Scenes::BuildCount(), 0)));
    for (int i = 0; i < engine::Scenes::BuildCount(); ++i)
        names.push_back(SceneName(engine::Scenes::BuildPath(i)));
    return names;
}

// Compares whole names, case included, so pass a name and not a path. Each call builds the full
// list; keep the list instead when testing many names.
bool SceneContains(std::string_view sceneName) {
    const std::vector<std::string> names = GetScenesInBuild();
    return std::find(names.begin(), names.end(), sceneName) != names.end();
}

// The sprite must have a texture. A 64 by 32 region at (128, 0) of a 256 by 128 texture gives
// (0.5, 0, 0.25, 0.25).
engine::Rect LocalTextureRect(const engine::Sprite& sprite) {
    const auto w = static_cast<float>(sprite.GetTexture()->Width()),
               h = static_cast<float>(sprite.GetTexture()->Height());
    const engine::Rect& r = sprite.PixelRect();
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

// 200 by 100 pixels at 100 pixels per unit give 2 by 1. No object's scale enters here.
engine::vec2 ObjectSize(const engine::Sprite& sprite) {
    return engine::vec2(sprite.PixelRect().width, sprite.PixelRect().height) / sprite.PixelsPerUnit();
}

} // namespace Tamsel::C
