/*
 * Turns a camera's transform and fields into matrices, pixel rectangles, rays and frustum planes,
 * and keeps the list of enabled cameras. PixelRect is the base of the rest: it gives the shape
 * Aspect falls back on, which feeds the projection, and both screen conversions measure from it,
 * so points map back through the same rectangle. The matrices are worked out anew on each call, so
 * a changed field or transform shows at once.
 */
#include "engine/render/camera.h"

#include "engine/content/type.h"
#include "engine/render/display.h"
#include "engine/render/render_target.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {
std::vector<Camera*> g_cameras; // enabled, in order of enabling
}

void Camera::Describe(engine::Type<Camera>& type) {
    type.Field("projection", &Camera::projection)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clear", &Camera::clear)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("skyTop", &Camera::skyTop)
        .Field("skyBottom", &Camera::skyBottom)
        .Field("viewport", &Camera::viewport);
}

void Camera::OnEnable() { g_cameras.push_back(this); }
void Camera::OnDisable() { std::erase(g_cameras, this); }

Camera* Camera::Main() {
    for (Camera* c : g_cameras)
        if (c->CompareTag("MainCamera")) return c;
    return g_cameras.empty() ? nullptr : g_cameras.front();
}

// The result is one static copy refilled by each call: enabling or disabling a camera while
// walking it leaves it alone, but another call rewrites it.
const std::vector<Camera*>& Camera::AllInOrder() {
    static std::vector<Camera*> out;
    out = g_cameras;
    // Few cameras: an insertion sort is stable and needs no buffer.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j)
            std::swap(out[j], out[j - 1]);
    return out;
}

Rect Camera::PixelRect() const {
    Rect area = target_ ? Rect{0, 0, static_cast<float>(target_->Width()), static_cast<float>(target_->Height())}
                : Display::IsOpen()
                    ? Display::GameArea()
                    : Rect{0, 0, static_cast<float>(kReferenceSize.x), static_cast<float>(kReferenceSize.y)};
    // A viewport of {0.5, 0, 0.5, 1} in an area {100, 0, 800, 1920} gives {500, 0, 400, 1920}.
    return {area.x + viewport.x * area.width, area.y + viewport.y * area.height, viewport.width * area.width,
            viewport.height * area.height};
}

float Camera::Aspect() const {
    if (aspect > 0) return aspect;
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.f;
}

mat4 Camera::ViewMatrix() const {
    // Scale is left out, so a scaled parent cannot stretch the view.
    mat4 pose = glm::translate(mat4(1), transform().Position()) * glm::mat4_cast(transform().Rotation());
    return glm::inverse(pose);
}

mat4 Camera::ProjectionMatrix() const {
    if (projection == Projection::Perspective)
        return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
    // A size of 5 at aspect 0.5 shows 5 units across and 10 up.
    float h = orthographicSize, w = h * Aspect();
    return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(vec2 screen) const {
    Rect r = PixelRect();
    vec2 ndc = (screen - r.Min()) / vec2(r.width, r.height) * 2.f - 1.f;
    mat4 inverse = glm::inverse(ViewProjection());
    // Depth runs from -1 at the near plane to 1 at the far one, as the _NO projections have it.
    // The divide by w undoes perspective.
    vec4 n = inverse * vec4(ndc, -1, 1), f = inverse * vec4(ndc, 1, 1);
    vec3 nearPoint = vec3(n) / n.w, farPoint = vec3(f) / f.w;
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

vec3 Camera::ScreenToWorldPoint(vec3 screen) const {
    Ray ray = ScreenPointToRay(vec2(screen));
    vec3 forward = transform().Forward(), eye = transform().Position();
    // Move along the ray until the distance along the camera's forward axis is screen.z.
    float along = glm::dot(ray.origin - eye, forward);
    // A ray 60 degrees off the axis gains 0.5 forward per unit, so 10 units of depth take 20 along
    // it.
    float step = glm::dot(ray.direction, forward);
    return ray.GetPoint((screen.z - along) / step);
}

vec3 Camera::WorldToScreenPoint(vec3 world) const {
    vec4 clip = ViewProjection() * vec4(world, 1);
    vec2 ndc = vec2(clip) / clip.w;
    Rect r = PixelRect();
    vec2 s = r.Min() + (ndc * 0.5f + 0.5f) * vec2(r.width, r.height);
    // z is negative behind the camera; in perspective x and y are then mirrored by a negative
    // clip.w, so z has to be checked first.
    return {s, glm::dot(world - transform().Position(), transform().Forward())};
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    mat4 m = glm::transpose(ViewProjection()); // rows of the matrix as columns
    vec4 rows[4] = {m[0], m[1], m[2], m[3]};
    // A point is inside when -w <= x <= w, and likewise for y and z; each half of that is one sum
    // or difference of rows.
    vec4 raw[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    std::array<Plane, 6> out;
    for (int i = 0; i < 6; ++i) {
        // Dividing all four numbers by the normal's length makes SignedDistance a distance in
        // world units.
        float len = glm::length(vec3(raw[i]));
        out[static_cast<std::size_t>(i)] = {vec3(raw[i]) / len, raw[i].w / len};
    }
    return out;
}

ENGINE_ENUM(CameraClear, SolidColor, Sky, Nothing)
ENGINE_ENUM(Projection, Orthographic, Perspective)
ENGINE_TYPE(Camera)

} // namespace engine
