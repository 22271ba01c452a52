/*
 * Derives its draws from one 64-bit Mersenne Twister, so an added or dropped draw shifts the later
 * results for the same seed.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {

Random& Random::Main() {
    static Random random;
    return random;
}

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

std::uint64_t Random::Bits() { return engine_(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
}

// The top 53 bits over 2^53 - 1, so both 0 and 1 can occur.
float Random::Value() { return static_cast<float>(static_cast<double>(engine_() >> 11) / 9007199254740991.0); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

vec2 Random::InsideUnitCircle() {
    float angle = Range(0.f, 6.2831853f);
    // The square root spreads points evenly by area; a plain radius would crowd the centre.
    float r = std::sqrt(Value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

vec3 Random::OnUnitSphere() {
    float z = Range(-1.f, 1.f);
    float angle = Range(0.f, 6.2831853f);
    float r = std::sqrt(std::max(0.f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

vec3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

} // namespace engine
