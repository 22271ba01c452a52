#pragma once
/// Which parts of a picture are wholly opaque, in square cells: what a quad drawn from inside them paints over
/// is hidden, so that whatever stands wholly behind it need not be drawn.
#include "engine/core/math.h"

#include <vector>

namespace engine {

struct PixelImage;

class OpaqueCells {
public:
    /// A cell's side, in pixels of the picture.
    static constexpr int kCell = 16;
    /// Not known: nothing counts as opaque.
    OpaqueCells() = default;
    explicit OpaqueCells(const PixelImage& image);
    /// Whether every pixel that drawing from uvMin to uvMax (0-1 across and down the picture) can read is opaque,
    /// those up to `reach` pixels around the range included (filtering, the smaller copies); past its edges a
    /// picture reads its edge.
    [[nodiscard]] bool Opaque(vec2 uvMin, vec2 uvMax, float reach) const;

private:
    int width_ = 0, height_ = 0, across_ = 0;
    std::vector<bool> opaque_; // a cell a row, rows top to bottom
};

} // namespace engine
