#include "tamsel/util/c_bits.h"

#include "engine/scene/object.h"

#include <cmath>

namespace Tamsel::C {

bool Contains(std::uint32_t mask, int layer) {
    for (int index : IterateBitIndices(mask))
        if (index == layer) return true;
    return false;
}

bool Contains(std::uint32_t mask, const engine::Object& gameobject) { return Contains(mask, gameobject.Layer()); }

int FindNearestIndex(std::span<const float> items, float value) {
    int best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float d = std::abs(items[i] - value);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

namespace {
void Walk(std::span<const int> lengths, std::vector<int>& indices, int d, const DimensionCallback& onElement,
          const DimensionCallback& beginDimension, const DimensionCallback& endDimension) {
    const int last = static_cast<int>(lengths.size()) - 1;
    if (beginDimension) beginDimension(d, indices);
    for (int i = 0; i < lengths[static_cast<std::size_t>(d)]; ++i) {
        indices[static_cast<std::size_t>(d)] = i;
        if (d == last) {
            if (onElement) onElement(d, indices);
        } else {
            Walk(lengths, indices, d + 1, onElement, beginDimension, endDimension);
        }
    }
    if (endDimension) endDimension(d, indices);
}
} // namespace

void Traverse(std::span<const int> lengths, const DimensionCallback& onElement, const DimensionCallback& beginDimension,
              const DimensionCallback& endDimension) {
    if (lengths.empty()) return;
    for (int length : lengths)
        if (length <= 0) return;
    std::vector<int> indices(lengths.size(), 0);
    Walk(lengths, indices, 0, onElement, beginDimension, endDimension);
}

} // namespace Tamsel::C
