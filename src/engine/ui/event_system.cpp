#include "engine/ui/event_system.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

struct Press {
    Handle<Object> hit;     // what was under the finger at the press
    Handle<Object> pressed; // what took the down
    Handle<Object> hovered; // what heard enter
    Handle<Object> dragged; // what took the drag
    vec2 pressScreen{0};
    vec2 lastScreen{0};
    bool dragging = false;
};

struct Router : Tracked {
    std::map<int, Press> presses;
};

Router& R() {
    static Router r;
    return r;
}

struct Hit {
    Graphic* graphic;
    int order;
};

/// Walks a canvas in drawing order, skipping subtrees that are hidden, do not block, or are masked away from
/// the point, and keeps the graphics that contain it with the sorting order in force.
void Collect(Transform& t, vec2 world, int order, bool root, std::vector<Hit>& out) {
    Object& o = t.object();
    if (!o.ActiveInHierarchy()) return;
    auto* rect = dynamic_cast<RectTransform*>(&t);
    std::size_t first = out.size();
    bool inside = false, tested = false;
    auto contains = [&] {
        if (!tested) inside = rect && rect->ContainsWorldPoint(world), tested = true;
        return inside;
    };
    // One look at each component: this walk runs for every touch over every element.
    for (const auto& c : o.Components()) {
        Component* comp = c.get();
        if (comp == &t || !comp->Enabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
            if (g->raycastTarget && g->IsActiveAndEnabled() && contains()) out.push_back({g, order});
        } else if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
            if (!group->blocksRaycasts) {
                out.resize(first);
                return;
            }
        } else if (dynamic_cast<RectMask*>(comp)) {
            if (!contains()) {
                out.resize(first);
                return;
            }
        } else if (auto* canvas = dynamic_cast<Canvas*>(comp); canvas && !root && canvas->overrideSorting) {
            order = canvas->sortingOrder;
            for (std::size_t i = first; i < out.size(); ++i)
                out[i].order = order;
        }
    }
    for (Transform* c : t.Children())
        Collect(*c, world, order, false, out);
}

/// Calls the handler method on the nearest object from `from` upwards whose override takes it.
template <class M> Object* Bubble(Object* from, PointerEvent& e, M method) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->Parent()) {
        Object& o = t->object();
        if (!o.ActiveInHierarchy()) continue;
        bool taken = false;
        std::vector<Component*> components;
        o.GetComponents(components);
        for (Component* c : components) {
            auto* h = dynamic_cast<PointerHandler*>(c);
            if (!h || !c->IsActiveAndEnabled()) continue;
            e.unhandled = false;
            Guarded("pointer handler", [&] { (h->*method)(e); });
            taken |= !e.unhandled;
        }
        if (taken) return &o;
    }
    return nullptr;
}

/// Calls the method on that object only.
template <class M> void Send(Object* o, PointerEvent& e, M method) {
    if (!o || !o->IsAlive()) return;
    std::vector<Component*> components;
    o->GetComponents(components);
    for (Component* c : components)
        if (auto* h = dynamic_cast<PointerHandler*>(c); h && c->IsActiveAndEnabled())
            Guarded("pointer handler", [&] { (h->*method)(e); });
}

bool Within(Object* inner, Object* outer) {
    return inner && outer && (inner == outer || inner->transform().IsChildOf(outer->transform()));
}

PointerEvent MakeEvent(const Finger& f, Press& p, Graphic* hit) {
    PointerEvent e;
    e.finger = f.index;
    e.screenPosition = f.screenPosition;
    e.pressScreenPosition = p.pressScreen;
    e.delta = f.screenPosition - p.lastScreen;
    e.hit = hit ? &hit->object() : nullptr;
    if (hit) e.worldPosition = hit->GetComponentInParent<Canvas>()->ScreenToWorld(f.screenPosition);
    e.dragging = p.dragging;
    return e;
}

void OnDown(const Finger& f) {
    Press& p = R().presses[f.index];
    p = Press{};
    p.pressScreen = p.lastScreen = f.screenPosition;
    Graphic* hit = EventSystem::HitTest(f.screenPosition);
    if (!hit) return;
    PointerEvent e = MakeEvent(f, p, hit);
    p.hit = Handle<Object>(&hit->object());
    if (Object* o = Bubble(&hit->object(), e, &PointerHandler::OnPointerEnter)) p.hovered = Handle<Object>(o);
    if (Object* o = Bubble(&hit->object(), e, &PointerHandler::OnPointerDown)) p.pressed = Handle<Object>(o);
}

void OnUpdate(const Finger& f) {
    auto it = R().presses.find(f.index);
    if (it == R().presses.end() || !it->second.hit) return;
    Press& p = it->second;
    if (f.screenPosition == p.lastScreen) return;
    Graphic* hit = EventSystem::HitTest(f.screenPosition);
    PointerEvent e = MakeEvent(f, p, hit);
    if (!p.dragging && glm::length(f.screenPosition - p.pressScreen) >= EventSystem::kDragThreshold) {
        p.dragging = e.dragging = true;
        if (Object* o = Bubble(p.hit.Get(), e, &PointerHandler::OnBeginDrag)) p.dragged = Handle<Object>(o);
    }
    if (p.dragged) Send(p.dragged.Get(), e, &PointerHandler::OnDrag);
    // Leaving the element that heard enter is an exit.
    if (p.hovered && !Within(e.hit, p.hovered.Get())) {
        Send(p.hovered.Get(), e, &PointerHandler::OnPointerExit);
        p.hovered = {};
    }
    p.lastScreen = f.screenPosition;
}

void OnUp(const Finger& f) {
    auto it = R().presses.find(f.index);
    if (it == R().presses.end()) return;
    Press p = it->second;
    R().presses.erase(it);
    if (!p.hit) return;
    Graphic* hit = EventSystem::HitTest(f.screenPosition);
    PointerEvent e = MakeEvent(f, p, hit);
    if (p.pressed) Send(p.pressed.Get(), e, &PointerHandler::OnPointerUp);
    if (!p.dragging && p.pressed && Within(e.hit, p.pressed.Get()))
        Bubble(p.hit.Get(), e, &PointerHandler::OnPointerClick);
    if (p.dragged) Send(p.dragged.Get(), e, &PointerHandler::OnEndDrag);
    if (p.hovered) Send(p.hovered.Get(), e, &PointerHandler::OnPointerExit);
}

} // namespace

void EventSystem::Install() {
    // Every new canvas puts the test back, so that one replaced for a while cannot leave touches passing through
    // the interface for good.
    Input::SetInterfaceTest([](vec2 screen) { return IsOverInterface(screen); });
    static bool installed = false;
    if (installed) return;
    installed = true;
    Input::fingerDown.Subscribe(Forever(), [](const Finger& f) { OnDown(f); });
    Input::fingerUpdate.Subscribe(Forever(), [](const Finger& f) { OnUpdate(f); });
    Input::fingerUp.Subscribe(Forever(), [](const Finger& f) { OnUp(f); });
}

std::vector<Graphic*> EventSystem::HitAll(vec2 screen) {
    std::vector<Hit> hits;
    std::vector<Canvas*> canvases = Canvas::Roots();
    for (Canvas* c : canvases) {
        if (!c->IsRoot()) continue;
        // A group that does not block, above the canvas itself, still counts.
        if (!CanvasGroup::Of(c->object()).blocksRaycasts) continue;
        Collect(c->transform(), c->ScreenToWorld(screen), c->sortingOrder, true, hits);
    }
    // Later in drawing order is on top; a higher order is above everything of a lower one.
    std::vector<Graphic*> out;
    out.reserve(hits.size());
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.order < b.order; });
    for (auto it = hits.rbegin(); it != hits.rend(); ++it)
        out.push_back(it->graphic);
    return out;
}

Graphic* EventSystem::HitTest(vec2 screen) {
    auto all = HitAll(screen);
    return all.empty() ? nullptr : all.front();
}

} // namespace engine
