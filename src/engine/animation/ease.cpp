/*
 * Evaluates the easing curves as plain functions of t, with no state kept between calls. EaseCurve
 * picks a closed formula per curve and hands the bouncing ones to helpers. Many Out curves are the
 * In curve turned round, 1 - f(1 - t), and the InOut curves join a half-size copy of each at t =
 * 0.5. Formulas that miss 0 or 1 slightly at the ends get those ends as special cases.
 */
#include "engine/animation/ease.h"

#include "engine/content/type.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kBack = 1.70158f;        // overshoot of InBack and OutBack
constexpr float kBackInOut = 2.5949095f; // kBack * 1.525

// Sine and power in double precision, rounded back.
float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float Pow(float x, float y) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))); }

// The tolerance is relative, so it depends on the other value. Against 1 it accepts about a
// millionth; against 0 it accepts practically zero alone, because it shrinks along with the
// number. The tiny floor makes 0 equal to 0 under the strict comparison.
bool Near(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

// Four parabolas of one steepness, each reaching 1 where the next begins, with low points at 0.75,
// 0.9375 and 0.984375. At t = 0.5 the second applies: 7.5625 * 0.04545 squared + 0.75 = 0.765625.
float OutBounce(float t) {
    if (t < 0.36363637f) return 7.5625f * t * t;
    if (t < 0.72727275f) {
        t -= 0.54545456f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 0.90909094f) {
        t -= 0.8181818f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 0.95454544f;
    return 7.5625f * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

// A fall of width 1 is followed by bounces of widths 2r, 2r² and 2r³, and `length` is their sum,
// which scales t to x. The bounces dip by r², r⁴ and r⁶ below 1. Strength 0.5 gives r = 0.5 and
// length 2.75, which is the shape of OutBounce.
float StrengthBounce(float t, float k) {
    const float r = 0.4f * k + 0.3f;
    const float q = r * r;
    const float length = 2 * r * (1 + r + q) + 1;
    const float x = length * t;
    auto sq = [](float v) { return v * v; };
    if (t < 1 / length) return x * x;
    if (t < (1 + 2 * r) / length) return (1 - q) + sq(x - 1 - r);
    if (t < (1 + 2 * r + 2 * q) / length) return (1 - q * q) + sq(x - 1 - 2 * r - q);
    return (1 - q * q * q) + sq(x - 1 - 2 * r - 2 * q - r * q);
}

} // namespace

float EaseCurve(Ease ease, float t, float strength) {
    // u runs from 0 to 2 so that each half of an InOut curve spans 1; v and y measure the distance
    // to the end, negative and positive.
    const float u = 2 * t;
    const float v = t - 1;
    const float y = 1 - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 + Sin(-kPi / 2 * (1 - t));
    case Ease::OutSine:
        return Sin(t * kPi / 2);
    case Ease::InOutSine:
        return 0.5f * (1 + Sin(-kPi * (0.5f - t)));
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return (2 - t) * t;
    case Ease::InOutQuad:
        return u < 1 ? 0.5f * u * u : -0.5f * ((u - 1) * (u - 3) - 1);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return v * v * v + 1;
    case Ease::InOutCubic:
        return u < 1 ? 0.5f * u * u * u : 0.5f * ((u - 2) * (u - 2) * (u - 2) + 2);
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1 - v * v * v * v;
    case Ease::InOutQuart:
        return u < 1 ? 0.5f * u * u * u * u : -0.5f * (Pow(u - 2, 4) - 2);
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint:
        return v * v * v * v * v + 1;
    case Ease::InOutQuint:
        return u < 1 ? 0.5f * Pow(u, 5) : 0.5f * (Pow(u - 2, 5) + 2);
    case Ease::InExpo:
        // The power gives 1/1024 at t = 0, so the start is set to 0 by hand.
        return Near(t, 0) ? 0.f : Pow(1024, t - 1);
    case Ease::OutExpo:
        return Near(t, 1) ? 1.f : 1 - Pow(2, -10 * t);
    case Ease::InOutExpo:
        if (Near(t, 0) || Near(t, 1)) return t;
        return u < 1 ? 0.5f * Pow(1024, u - 1) : 0.5f * (2 - Pow(2, -10 * (u - 1)));
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - v * v);
    case Ease::InOutCirc:
        return u < 1 ? -0.5f * (std::sqrt(1 - u * u) - 1) : 0.5f * (std::sqrt(1 - (u - 2) * (u - 2)) + 1);
    case Ease::InBack:
        // The curve first dips below 0: at t = 0.5 it is about -0.088.
        return Near(t, 1) ? 1.f : t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack:
        return Near(t, 0) ? 0.f : v * v * ((kBack + 1) * v + kBack) + 1;
    case Ease::InOutBack: {
        if (u < 1) return 0.5f * u * u * ((kBackInOut + 1) * u - kBackInOut);
        const float w = u - 2;
        return 0.5f * (w * w * ((kBackInOut + 1) * w + kBackInOut) + 2);
    }
    case Ease::InElastic:
        // Without this the curve would start at about -0.001 instead of 0.
        if (Near(t, 0) || Near(t, 1)) return t;
        return -Pow(2, 10 * (t - 1)) * Sin((t - 1.1f) * 5 * kPi);
    case Ease::OutElastic:
        if (Near(t, 0) || Near(t, 1)) return t;
        return Pow(2, -10 * t) * Sin((t - 0.1f) * 5 * kPi) + 1;
    case Ease::InOutElastic:
        if (Near(t, 0) || Near(t, 1)) return t;
        if (u < 1) return -0.5f * Pow(2, 10 * (u - 1)) * Sin((u - 1.1f) * 5 * kPi);
        return 0.5f * Pow(2, -10 * (u - 1)) * Sin((u - 1.1f) * 5 * kPi) + 1;
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? 0.5f * InBounce(2 * t) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    case Ease::Accelerate:
        // Strength 1 gives t³ and strength 0 gives t²(2 - t); at 0.5 the mixture is exactly t².
        return t * t * (strength * t + (1 - strength) * (2 - t));
    case Ease::Decelerate:
        return 1 - y * y * (strength * y + (1 - strength) * (2 - y));
    case Ease::AccelerateDecelerate: {
        // Strength 1 gives 6t⁵ - 15t⁴ + 10t³, and 0.5 gives 3t² - 2t³.
        const float p = t * t * (6 * t - 15);
        return t * t * (strength * (10 * t + p) + (1 - strength) * (6 - p - 14 * t));
    }
    case Ease::Anticipate: {
        // A larger strength draws back further. At 0.5, c is 3 and the lowest point is -1/9 at t =
        // 1/3.
        const float c = 2 * strength + 2;
        return t * t * (c * t - c + 1);
    }
    case Ease::Overshoot: {
        const float c = 2 * strength + 2;
        return 1 - y * y * (c * y - c + 1);
    }
    case Ease::AnticipateOvershoot: {
        // The coefficients add up to 1 for every m, so the curve ends at 1 whatever the strength.
        const float m = -12 * strength - 6;
        return t * t * (m + t * (10 - 4 * m + t * (5 * m - 15 + t * (6 - 2 * m))));
    }
    case Ease::Bounce:
        return StrengthBounce(t, strength);
    case Ease::Parabolic:
        // Rises to 1 at t = 0.5 and falls back to 0.
        return 4 * t * (1 - t);
    case Ease::Sine:
        return 0.5f + 0.5f * Sin((2 * t + 1.5f) * kPi);
    }
    // Reached by values outside the enumeration.
    return t;
}

// A new curve needs an enumerator, a case in EaseCurve, a name here and a higher kEaseCount;
// HasStrength also relies on the strength curves standing together.
ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
            InOutBounce, Accelerate, Decelerate, AccelerateDecelerate, Anticipate, Overshoot, AnticipateOvershoot,
            Bounce, Parabolic, Sine)

} // namespace engine
