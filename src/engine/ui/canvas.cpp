#include "engine/ui/canvas.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/event_system.h"

#include <cmath>

namespace engine {

void Canvas::Describe(engine::Type<Canvas>& type) {
    type.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("viewHeight", &Canvas::viewHeight)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
}

bool Canvas::IsRoot() const {
    Transform* p = transform().Parent();
    return !p || !p->object().GetComponentInParent<Canvas>(true);
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().Parent(); t; t = t->Parent())
        if (auto* c = t->object().GetComponent<Canvas>()) root = c;
    return *root;
}

int Canvas::EffectiveSortingOrder() {
    for (Transform* t = &transform(); t; t = t->Parent())
        if (auto* c = t->object().GetComponent<Canvas>(); c && (c->overrideSorting || c->IsRoot()))
            return c->sortingOrder;
    return sortingOrder;
}

float Canvas::ScaleFactor() const {
    vec2 screen = Input::ScreenSize();
    // Blending in log space keeps a screen twice as wide and half as tall at scale one.
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(w + (h - w) * matchWidthOrHeight);
}

void Canvas::Awake() {
    EventSystem::Install();
    Refresh();
}

void Canvas::Refresh() {
    if (!IsRoot()) return;
    vec2 screen = Input::ScreenSize();
    if (screen == lastScreen_) return;
    lastScreen_ = screen;
    auto* rect = RectOf(object());
    if (!rect) return;
    float scale = ScaleFactor();
    float worldPerPixel = viewHeight / screen.y;
    rect->SetAnchorMin(vec2(0.5f));
    rect->SetAnchorMax(vec2(0.5f));
    rect->SetSizeDelta(screen / scale);
    rect->SetLocalScale(vec3(worldPerPixel * scale, worldPerPixel * scale, worldPerPixel * scale));
}

vec2 Canvas::ScreenToWorld(vec2 screen) {
    Canvas& root = RootCanvas();
    root.Refresh();
    vec2 size = Input::ScreenSize();
    float worldPerPixel = root.viewHeight / size.y;
    return vec2(root.transform().Position()) + (screen - size * 0.5f) * worldPerPixel;
}

vec2 Canvas::WorldToScreen(vec2 world) {
    Canvas& root = RootCanvas();
    vec2 size = Input::ScreenSize();
    float worldPerPixel = root.viewHeight / size.y;
    return (world - vec2(root.transform().Position())) / worldPerPixel + size * 0.5f;
}

void CanvasGroup::Describe(engine::Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

CanvasGroup::Effective CanvasGroup::Of(const Object& o) {
    Effective e;
    for (const Transform* t = &o.transform(); t; t = t->Parent()) {
        auto* g = t->object().GetComponent<CanvasGroup>();
        if (!g || !g->Enabled()) continue;
        e.alpha *= g->alpha;
        e.interactable &= g->interactable;
        e.blocksRaycasts &= g->blocksRaycasts;
        if (g->ignoreParentGroups) break;
    }
    return e;
}

ENGINE_TYPE(Canvas)
ENGINE_TYPE(CanvasGroup)

} // namespace engine
