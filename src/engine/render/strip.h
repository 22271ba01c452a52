#pragma once
/// A ribbon through points in the x/y plane, the shared geometry of lines and trails.
#include "engine/core/math.h"

#include <vector>

namespace engine {

class Batch2D;
class Texture;

struct StripPoint {
    vec3 position;
    float width;
    Color color;
    /// Texture coordinate along the strip; the picture repeats once per unit.
    float u;
};

/// How a strip's ends and bends are closed. Rounded pieces map the picture's v by distance from the middle
/// of the strip, so a rim drawn along both edges runs on round the ends and the outside of each bend.
struct StripShape {
    bool roundCaps = false;
    bool roundJoins = false;
};

/// Draws quads between consecutive points, mitred at the joins (or mitred inside and rounded outside); split
/// where u crosses a whole number so that clamped pictures repeat.
void DrawStrip(Batch2D& batch, const std::vector<StripPoint>& points, const Texture* texture, StripShape shape = {});

} // namespace engine
