/*
 * Evaluates curves and gradients through one shared sampler that scans the keys in order, and
 * describes the fields of both and of their keys.
 */
#include "engine/render/curve.h"

#include "engine/content/type.h"

namespace engine {
namespace {

template <class K, class V, class Mix> V Sample(const std::vector<K>& keys, float t, V fallback, V K::*value, Mix mix) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return keys.front().*value;
    // Stops at the first key not before t, so two keys at one time make a step: with times 0, 0.5,
    // 0.5, 1, t = 0.5 takes the first's value and a later t starts from the second's.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            // Keys (0, 1) and (0.5, 3) at t = 0.25 mix by 0.5 and give 2.
            return mix(keys[i - 1].*value, keys[i].*value, span > 0 ? (t - keys[i - 1].time) / span : 1.f);
        }
    return keys.back().*value;
}

} // namespace

float Curve::Evaluate(float t) const {
    // Without keys a curve gives 1, which changes nothing as a factor.
    return Sample(keys, t, 1.f, &CurveKey::value, [](float a, float b, float f) { return a + (b - a) * f; });
}

Color Gradient::Evaluate(float t) const {
    return Sample(keys, t, Color::White(), &GradientKey::color,
                  [](Color a, Color b, float f) { return Lerp(a, b, f); });
}

void CurveKey::Describe(engine::Type<CurveKey>& type) {
    type.Field("time", &CurveKey::time).Field("value", &CurveKey::value);
}
void Curve::Describe(engine::Type<Curve>& type) { type.Field("keys", &Curve::keys); }
void GradientKey::Describe(engine::Type<GradientKey>& type) {
    type.Field("time", &GradientKey::time).Field("color", &GradientKey::color);
}
void Gradient::Describe(engine::Type<Gradient>& type) { type.Field("keys", &Gradient::keys); }

ENGINE_TYPE(CurveKey)
ENGINE_TYPE(Curve)
ENGINE_TYPE(GradientKey)
ENGINE_TYPE(Gradient)

} // namespace engine
