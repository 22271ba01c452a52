#pragma once
/// The one random source. One seed gives one run. Integer draws are half-open, real draws closed.
#include "engine/core/math.h"

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static Random& Main();

    void Seed(std::uint64_t seed);
    [[nodiscard]] std::uint64_t SeedValue() const { return seed_; }
    /// An integer in [min, max); min when max <= min.
    int Range(int min, int max);
    /// A real in [min, max].
    float Range(float min, float max);
    /// A real in [0, 1].
    float Value();
    vec2 InsideUnitCircle();
    vec3 OnUnitSphere();
    vec3 InsideUnitSphere();
    std::uint64_t Bits();

private:
    std::mt19937_64 engine_{1};
    std::uint64_t seed_ = 1;
};

} // namespace engine
