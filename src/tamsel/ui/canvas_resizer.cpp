/*
 * Picks a reference resolution and a width-or-height match for the canvas scaler by comparing the
 * screen's shape with three design resolutions. Resize does the work from the present screen size
 * and the public fields. ToPortrait and ToLandscape only change those fields, so after Start a
 * call to Resize must follow for them to show.
 */
#include "tamsel/ui/canvas_resizer.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

#include <utility>

namespace Tamsel {

void CanvasResizer::Describe(engine::Type<CanvasResizer>& type) {
    type.Field("standardResolution", &CanvasResizer::standardResolution)
        .Field("minimumResolution", &CanvasResizer::minimumResolution)
        .Field("maximumResolution", &CanvasResizer::maximumResolution);
}

engine::CanvasScaler* CanvasResizer::Scaler() {
    // A scaler that was not found is looked up again on the next call.
    if (canvasScaler_ == nullptr) canvasScaler_ = GetComponent<engine::CanvasScaler>();
    return canvasScaler_;
}

void CanvasResizer::Resize() {
    engine::CanvasScaler* scaler = Scaler();
    const engine::vec2 screen = engine::Input::ScreenSize();
    // Both screen sides are divisors below, so an empty screen leaves the scaler untouched.
    if (scaler == nullptr || screen.x <= 0 || screen.y <= 0) return;
    const float w = screen.x, h = screen.y;
    const engine::vec2 s = standardResolution, m = minimumResolution, big = maximumResolution;
    // The standard resolution with one side kept and the other following the screen's shape.
    const float widthAtStandardHeight = s.y * w / h;
    const float heightAtStandardWidth = s.x * h / w;
    engine::vec2 reference = s;
    float match = 0;
    if (h / w > s.y / s.x) { // taller than the standard shape
        if (widthAtStandardHeight + CALCULATE_RESOLUTION_BUFFER > m.x) {
            match = 1;
        } else if (heightAtStandardWidth > big.y) {
            reference = big;
            match = 1;
        } else {
            // Upright defaults on a 1000x1800 screen end here: the width 1262 plus 10 misses 1278,
            // the height 2764.8 is within 2768, and the reference becomes 1536x2764.8.
            reference = {s.x, heightAtStandardWidth};
        }
    } else {
        // Keeps the standard resolution and match 0. With the defaults, 1920x1080 gives a height
        // of exactly 1278, which passes the strict comparison only thanks to the buffer.
        if (heightAtStandardWidth + CALCULATE_RESOLUTION_BUFFER > m.y) {
        } else if (widthAtStandardHeight > big.x) {
            // A 2400x1080 screen gives a width of 3413, over 2768.
            reference = big;
        } else {
            reference = {widthAtStandardHeight, s.y};
            match = 1;
        }
    }
    scaler->referenceResolution = reference;
    scaler->matchWidthOrHeight = match;
}

void CanvasResizer::ToPortrait() {
    // Only pairs lying the wrong way are swapped, so repeated calls change nothing.
    for (engine::vec2* r : {&standardResolution, &minimumResolution, &maximumResolution})
        if (r->x > r->y) std::swap(r->x, r->y);
}

void CanvasResizer::ToLandscape() {
    for (engine::vec2* r : {&standardResolution, &minimumResolution, &maximumResolution})
        if (r->x < r->y) std::swap(r->x, r->y);
}

ENGINE_TYPE(CanvasResizer)

} // namespace Tamsel
