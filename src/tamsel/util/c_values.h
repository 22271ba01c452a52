#pragma once
/// Plain values the framework's utilities compute with: world boxes, integer boxes and byte colours.
#include "engine/core/math.h"

#include <cstdint>

namespace Tamsel {

/// An axis-aligned box by its centre and its half size. The empty box is the point at the origin.
struct Bounds {
    engine::vec3 center{0};
    engine::vec3 extents{0};

    [[nodiscard]] static Bounds FromMinMax(engine::vec3 min, engine::vec3 max) {
        const engine::vec3 e = (max - min) * 0.5f;
        return {min + e, e};
    }
    [[nodiscard]] engine::vec3 Min() const { return center - extents; }
    [[nodiscard]] engine::vec3 Max() const { return center + extents; }
    [[nodiscard]] engine::vec3 Size() const { return extents * 2.f; }
    [[nodiscard]] bool Contains(engine::vec3 p) const {
        const engine::vec3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
    void Encapsulate(engine::vec3 p) { *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p)); }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.Min());
        Encapsulate(b.Max());
    }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// An integer box by a corner and a size; either may be negative, the corners are sorted when read.
struct BoundsInt {
    glm::ivec3 position{0};
    glm::ivec3 size{0};

    [[nodiscard]] glm::ivec3 Min() const { return glm::min(position, position + size); }
    [[nodiscard]] glm::ivec3 Max() const { return glm::max(position, position + size); }
    /// Keeps the maximum corner.
    void SetMin(glm::ivec3 min) {
        const glm::ivec3 max = Max();
        position = min;
        size = max - min;
    }
    /// Keeps the minimum corner.
    void SetMax(glm::ivec3 max) {
        const glm::ivec3 min = Min();
        position = min;
        size = max - min;
    }
    friend bool operator==(const BoundsInt&, const BoundsInt&) = default;
};

/// A colour of four byte channels.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

} // namespace Tamsel
