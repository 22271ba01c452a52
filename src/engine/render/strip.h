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

/// Draws quads between consecutive points, mitred at the joins; split where u crosses a whole number so that
/// clamped pictures repeat.
void DrawStrip(Batch2D& batch, const std::vector<StripPoint>& points, const Texture* texture);

} // namespace engine
