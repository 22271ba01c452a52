/*
 * Flags each square cell of a picture once, at construction, so that later questions never touch
 * the pixels. The constructor clears every cell holding an alpha below 255, and Opaque accepts a
 * range only if no cell it meets is cleared. One clear pixel thus rules out its whole cell.
 */
#include "engine/render/opaque_cells.h"

#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

OpaqueCells::OpaqueCells(const PixelImage& image) {
    const int w = image.width, h = image.height;
    if (w <= 0 || h <= 0 || image.pixels.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) return;
    width_ = w;
    height_ = h;
    // Rounded up so that a partial last cell counts: 20 pixels across make 2 cells, the second 4
    // wide.
    across_ = (w + kCell - 1) / kCell;
    const int down = (h + kCell - 1) / kCell;
    opaque_.assign(static_cast<std::size_t>(across_) * static_cast<std::size_t>(down), true);
    // A cell found clear is not looked at again; within a cell's row the alphas are and-ed together.
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
        const auto cells = opaque_.begin() + static_cast<std::ptrdiff_t>(y / kCell) * across_;
        for (int cell = 0; cell < across_; ++cell) {
            if (!cells[cell]) continue;
            std::uint8_t all = 255;
            for (int x = cell * kCell; x < std::min(w, (cell + 1) * kCell); ++x)
                all &= row[static_cast<std::size_t>(x) * 4 + 3];
            if (all != 255) cells[cell] = false;
        }
    }
}

bool OpaqueCells::Opaque(vec2 uvMin, vec2 uvMax, float reach) const {
    if (opaque_.empty()) return false;
    const vec2 size(static_cast<float>(width_), static_cast<float>(height_));
    // With 64 pixels, uv 0.25 to 0.5 and a reach of 2, this spans pixels 14 to 34, so cells 0 to
    // 2.
    const vec2 lo = glm::min(uvMin, uvMax) * size - reach, hi = glm::max(uvMin, uvMax) * size + reach;
    const auto pixel = [](float at, int extent) {
        // Clamped before the conversion, so that far-off coordinates neither overflow the int nor
        // index outside the cells.
        return static_cast<int>(std::clamp(std::floor(at), 0.f, static_cast<float>(extent - 1)));
    };
    const int x0 = pixel(lo.x, width_) / kCell, x1 = pixel(hi.x, width_) / kCell;
    const int y0 = pixel(lo.y, height_) / kCell, y1 = pixel(hi.y, height_) / kCell;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (!opaque_[static_cast<std::size_t>(y) * static_cast<std::size_t>(across_) + static_cast<std::size_t>(x)])
                return false;
    return true;
}

} // namespace engine
