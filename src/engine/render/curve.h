#pragma once
/// Values over a normalised time, for widths, sizes and colours along a line, a trail or a particle's life.
/// Keys are sorted by time; between keys values are linear, outside them they hold.
#include "engine/core/math.h"

#include <vector>

namespace engine {

template <class T> class Type;

struct CurveKey {
    float time = 0;
    float value = 1;
    static void Describe(Type<CurveKey>& type);
};

struct Curve {
    std::vector<CurveKey> keys;
    [[nodiscard]] float Evaluate(float t) const;
    static Curve Constant(float v) { return {{{0, v}}}; }
    static void Describe(Type<Curve>& type);
};

struct GradientKey {
    float time = 0;
    Color color = Color::White();
    static void Describe(Type<GradientKey>& type);
};

struct Gradient {
    std::vector<GradientKey> keys;
    [[nodiscard]] Color Evaluate(float t) const;
    static void Describe(Type<Gradient>& type);
};

} // namespace engine
