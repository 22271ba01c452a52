/*
 * Keeps root canvases fitted to their screen, converts points between screen and world, and
 * combines group states down the hierarchy. View supplies the screen size and the world size of a
 * pixel, ScaleFactor the pixels per reference unit, and Refresh turns the two into the root's
 * rectangle and scale. Awake and each LateUpdate run Refresh, which does nothing on a nested
 * canvas, so the conversions go through RootCanvas first.
 */
#include "engine/ui/canvas.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/event_system.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {
/// Below this cosine between a camera's ray and a canvas's facing, the canvas is seen edge on and meets no ray.
constexpr float kEdgeOn = 1e-4f;
} // namespace

void Canvas::Describe(engine::Type<Canvas>& type) {
    type.Field("camera", &Canvas::camera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("viewHeight", &Canvas::viewHeight)
        .Field("overrideSorting", &Canvas::overrideSorting);
}

// The search starts at the parent, since from its own object the canvas would find itself.
bool Canvas::IsRoot() const {
    Transform* p = transform().Parent();
    return !p || !p->object().GetComponentInParent<Canvas>(true);
}

// Climbs to the very top instead of stopping at the first canvas found, so several levels of
// nesting still give the outermost one.
const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        if (const auto* c = t->object().GetComponent<Canvas>()) root = c;
    return *root;
}

Canvas& Canvas::RootCanvas() { return const_cast<Canvas&>(std::as_const(*this).RootCanvas()); }

// The nearest canvas that overrides sorting or is a root decides. A nested canvas with order 5
// under a root with order 0 yields 5 with overrideSorting set and 0 without it.
int Canvas::EffectiveSortingOrder() {
    for (Transform* t = &transform(); t; t = t->Parent())
        if (auto* c = t->object().GetComponent<Canvas>(); c && (c->overrideSorting || c->IsRoot()))
            return c->sortingOrder;
    return sortingOrder;
}

// Both results are filled on either path. In perspective the visible height grows with
// planeDistance: 60 degrees at distance 10 shows about 11.55 units. Orthographic height ignores
// the distance. Without a camera, the default 19.2 units over 1920 pixels make 0.01 per pixel.
void Canvas::View(vec2& screen, float& worldPerPixel) {
    if (Camera* cam = camera.Get()) {
        Rect px = cam->PixelRect();
        screen = {px.width, px.height};
        float height = cam->projection == Projection::Orthographic
                           ? 2 * cam->orthographicSize
                           : 2 * planeDistance * std::tan(cam->fieldOfView * 0.5f * kDegToRad);
        worldPerPixel = height / std::max(screen.y, 1.f);
        return;
    }
    screen = Input::ScreenSize();
    worldPerPixel = viewHeight / std::max(screen.y, 1.f);
}

// Must measure the same screen as View does, because Refresh multiplies and divides the results of
// both.
float Canvas::ScaleFactor() const {
    vec2 screen = Input::ScreenSize();
    if (Camera* cam = camera.Get()) screen = {cam->PixelRect().width, cam->PixelRect().height};
    auto* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(screen) : 1.f;
}

void CanvasScaler::Describe(engine::Type<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(vec2 screen) const {
    // Blending in log space keeps a screen twice as wide and half as tall at scale one.
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    // At 2160 by 1920 against the default reference, w is 1 and h is 0: a match of 0 gives scale
    // 2, a match of 1 gives 1, and 0.5 gives about 1.41.
    return std::exp2(w + (h - w) * matchWidthOrHeight);
}

namespace {
// The pointers are not owned: OnEnable appends and OnDisable erases, which keeps the list in
// enabling order.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> list;
    return list;
}
} // namespace

const std::vector<Canvas*>& Canvas::Roots() { return EnabledCanvases(); }

void Canvas::OnEnable() {
    Renderer::OnEnable();
    EnabledCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
    Renderer::OnDisable();
}

void Canvas::Awake() {
    EventSystem::Install();
    // Gives the rectangle its size before the first LateUpdate.
    Refresh();
}

// Without a camera, a 540 by 960 screen under a default scaler has scale 0.5 and 0.02 units per
// pixel: the rectangle stays 1080 by 1920 and its local scale is 0.01.
void Canvas::Refresh() {
    if (!IsRoot()) return;
    vec2 screen;
    float worldPerPixel;
    View(screen, worldPerPixel);
    // Following the camera comes before the early return below, because a camera can move while
    // screen and scale stay the same.
    if (Camera* cam = camera.Get()) {
        vec3 at = cam->transform().Position() + cam->transform().Forward() * planeDistance;
        if (transform().Position() != at) transform().SetPosition(at);
        if (transform().Rotation() != cam->transform().Rotation()) transform().SetRotation(cam->transform().Rotation());
    }
    float scale = ScaleFactor();
    // The stored values start at -1, which no real screen matches, so the first call goes on to
    // the layout. Later, a size or scale set from elsewhere stands until one of these three
    // changes.
    if (screen == lastScreen_ && worldPerPixel == lastWorldPerPixel_ && scale == lastScale_) return;
    lastScreen_ = screen;
    lastWorldPerPixel_ = worldPerPixel;
    lastScale_ = scale;
    auto* rect = RectOf(object());
    if (!rect) return;
    rect->SetAnchorMin(vec2(0.5f));
    rect->SetAnchorMax(vec2(0.5f));
    rect->SetSizeDelta(screen / scale);
    rect->SetLocalScale(vec3(worldPerPixel * scale, worldPerPixel * scale, worldPerPixel * scale));
}

// The camera is cleared last, since both Refresh and View still read it. At 0.01 units per pixel
// on a screen 1920 high, viewHeight becomes 19.2, and View then returns the same 0.01 without the
// camera.
void Canvas::StandInWorld() {
    if (!camera) return;
    Refresh();
    vec2 screen;
    float worldPerPixel;
    View(screen, worldPerPixel);
    // Without a camera the canvas measures the whole screen: keep the world size of a pixel as it is.
    viewHeight = worldPerPixel * Input::ScreenSize().y;
    camera = {};
}

// Only the root's camera handle counts; one set on a nested canvas is not looked at. Cameras that
// render into a texture are passed over, as they do not draw to the window.
Camera* Canvas::DrawingCamera() {
    Canvas& root = RootCanvas();
    if (Camera* own = root.camera.Get()) return own;
    // Every window camera that sees its layer draws it; the last one draws it on top, and that is what is touched.
    const unsigned layer = 1u << static_cast<unsigned>(root.object().Layer());
    const std::vector<Camera*>& cameras = Camera::AllInOrder();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
        if (((*it)->cullingMask & layer) && !(*it)->TargetTexture()) return *it;
    return nullptr;
}

vec2 Canvas::ScreenToWorld(vec2 screen) {
    Canvas& root = RootCanvas();
    // The plane used below is the root's, so it has to stand where its camera is now.
    root.Refresh();
    if (Camera* cam = DrawingCamera()) {
        // Where the camera's ray through the point meets the canvas's plane, in perspective too.
        const Ray ray = cam->ScreenPointToRay(screen);
        const vec3 normal = root.transform().Forward();
        const float facing = glm::dot(ray.direction, normal);
        if (std::abs(facing) > kEdgeOn)
            return vec2(ray.GetPoint(glm::dot(root.transform().Position() - ray.origin, normal) / facing));
    }
    vec2 size;
    float worldPerPixel;
    root.View(size, worldPerPixel);
    // Measured from the middle of the screen: at 0.01 units per pixel on 1080 by 1920, the point
    // (540, 1060) lies one unit above the root's position.
    return vec2(root.transform().Position()) + (screen - size * 0.5f) * worldPerPixel;
}

// A flat point has no depth of its own, so the camera path borrows the root's z.
vec2 Canvas::WorldToScreen(vec2 world) {
    Canvas& root = RootCanvas();
    if (Camera* cam = DrawingCamera()) return vec2(cam->WorldToScreenPoint({world, root.transform().Position().z}));
    vec2 size;
    float worldPerPixel;
    root.View(size, worldPerPixel);
    return (world - vec2(root.transform().Position())) / worldPerPixel + size * 0.5f;
}

void CanvasGroup::Describe(engine::Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

// Starts with the object's own group; two nested groups at alpha 0.5 give 0.25. A disabled group
// is skipped whole, its ignoreParentGroups included.
CanvasGroup::Effective CanvasGroup::Of(const Object& o) {
    Effective e;
    for (const Transform* t = &o.transform(); t; t = t->Parent()) {
        auto* g = t->object().GetComponent<CanvasGroup>();
        if (!g || !g->Enabled()) continue;
        e.alpha *= g->alpha;
        e.interactable &= g->interactable;
        e.blocksRaycasts &= g->blocksRaycasts;
        // Tested after the group's own values are counted, so it cuts off only the groups above.
        if (g->ignoreParentGroups) break;
    }
    return e;
}

ENGINE_TYPE(Canvas, Renderer)
ENGINE_TYPE(CanvasGroup)
ENGINE_TYPE(CanvasScaler)

} // namespace engine
