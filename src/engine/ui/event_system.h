#pragma once
/// Routes fingers to interface elements. It listens to the input module's fingers, finds the top graphic under
/// each (canvases by sorting order, then later siblings over earlier), and raises the pointer events.
/// It also answers the input module's "is this point over the interface" test.
#include "engine/core/math.h"
#include "engine/ui/pointer.h"

#include <vector>

namespace engine {

class Graphic;
class Object;

class EventSystem {
public:
    /// Movement in screen pixels before a press becomes a drag.
    static constexpr float kDragThreshold = 10;

    /// Starts routing (idempotent); the first canvas does it.
    static void Install();
    /// The top element that takes touches at a screen point, or nullptr.
    static Graphic* HitTest(vec2 screen);
    /// Every element under a screen point, top first.
    static std::vector<Graphic*> HitAll(vec2 screen);
    [[nodiscard]] static bool IsOverInterface(vec2 screen) { return HitTest(screen) != nullptr; }
};

} // namespace engine
