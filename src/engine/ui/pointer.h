#pragma once
/// Pointer handling for interface elements. Derive PointerHandler next to Component and override what the
/// element reacts to; an event no override takes passes on to the nearest ancestor that takes it (a drag on a
/// button in a scroll view scrolls the view).
///
/// Order for a tap: enter, down, up, click. Up goes to the element that took the down, wherever the finger is.
/// Once a drag begins there is no click.
#include "engine/core/math.h"

namespace engine {

class Canvas;

struct PointerEvent {
    int finger = 0;
    vec2 screenPosition{0};
    vec2 pressScreenPosition{0};
    /// Movement since the last event, in screen pixels.
    vec2 delta{0};
    /// The canvas plane point under the finger, and the element first hit there (null when none).
    vec2 worldPosition{0};
    class Object* hit = nullptr;
    bool dragging = false;
    int clickCount = 1;
    /// Set by the base versions: nobody on this object took the event.
    bool unhandled = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(PointerEvent& e) { e.unhandled = true; }
    virtual void OnPointerExit(PointerEvent& e) { e.unhandled = true; }
    virtual void OnPointerDown(PointerEvent& e) { e.unhandled = true; }
    virtual void OnPointerUp(PointerEvent& e) { e.unhandled = true; }
    virtual void OnPointerClick(PointerEvent& e) { e.unhandled = true; }
    virtual void OnBeginDrag(PointerEvent& e) { e.unhandled = true; }
    virtual void OnDrag(PointerEvent& e) { e.unhandled = true; }
    virtual void OnEndDrag(PointerEvent& e) { e.unhandled = true; }
};

} // namespace engine
