#include "engine/animation/ease.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ease {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kBackS = 1.70158f;
constexpr float kBackS2 = 2.5949095f;

float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float Pow(float b, float e) { return static_cast<float>(std::pow(static_cast<double>(b), static_cast<double>(e))); }
float Sqrt(float x) { return std::sqrt(x); }

} // namespace

bool Approximately(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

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

float Accelerate(float t, float k) { return t * t * (k * t + (1 - k) * (2 - t)); }
float Decelerate(float t, float k) {
    const float y = 1 - t;
    return 1 - y * y * (k * y + (1 - k) * (2 - y));
}
float AccelerateDecelerate(float t, float k) {
    const float p = t * t * (6 * t - 15);
    return t * t * (k * (10 * t + p) + (1 - k) * (6 - p - 14 * t));
}
float Anticipate(float t, float k) {
    const float c = 2 * k + 2;
    return t * t * (c * t - c + 1);
}
float Overshoot(float t, float k) {
    const float y = 1 - t, c = 2 * k + 2;
    return 1 - y * y * (c * y - c + 1);
}
float AnticipateOvershoot(float t, float k) {
    const float m = -12 * k - 6;
    return t * t * (m + t * (10 - 4 * m + t * (5 * m - 15 + t * (6 - 2 * m))));
}
float Bounce(float t, float k) {
    const float r = 0.4f * k + 0.3f, q = r * r;
    const float l = 2 * r * (1 + r + q) + 1;
    const float x = l * t;
    if (t < 1 / l) return x * x;
    if (t < (1 + 2 * r) / l) {
        const float d = x - 1 - r;
        return (1 - q) + d * d;
    }
    if (t < (1 + 2 * r + 2 * q) / l) {
        const float d = x - 1 - 2 * r - q;
        return (1 - q * q) + d * d;
    }
    const float d = x - 1 - 2 * r - 2 * q - r * q;
    return (1 - q * q * q) + d * d;
}

float Evaluate(Ease e, float t, float k) {
    const float u = 2 * t, v = t - 1;
    switch (e) {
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
    case Ease::InOutQuart: {
        const float w = u - 2;
        return u < 1 ? 0.5f * u * u * u * u : -0.5f * (w * w * w * w - 2);
    }
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint:
        return v * v * v * v * v + 1;
    case Ease::InOutQuint: {
        const float w = u - 2;
        return u < 1 ? 0.5f * u * u * u * u * u : 0.5f * (w * w * w * w * w + 2);
    }
    case Ease::InExpo:
        return Approximately(t, 0) ? 0.f : Pow(1024, t - 1);
    case Ease::OutExpo:
        return Approximately(t, 1) ? 1.f : 1 - Pow(2, -10 * t);
    case Ease::InOutExpo:
        if (Approximately(t, 0) || Approximately(t, 1)) return t;
        return u < 1 ? 0.5f * Pow(1024, u - 1) : 0.5f * (2 - Pow(2, -10 * (u - 1)));
    case Ease::InCirc:
        return 1 - Sqrt(1 - t * t);
    case Ease::OutCirc:
        return Sqrt(1 - v * v);
    case Ease::InOutCirc:
        return u < 1 ? -0.5f * (Sqrt(1 - u * u) - 1) : 0.5f * (Sqrt(1 - (u - 2) * (u - 2)) + 1);
    case Ease::InBack:
        return Approximately(t, 1) ? 1.f : t * t * ((kBackS + 1) * t - kBackS);
    case Ease::OutBack:
        return Approximately(t, 0) ? 0.f : v * v * ((kBackS + 1) * v + kBackS) + 1;
    case Ease::InOutBack: {
        if (u < 1) return 0.5f * u * u * ((kBackS2 + 1) * u - kBackS2);
        const float w = u - 2;
        return 0.5f * (w * w * ((kBackS2 + 1) * w + kBackS2) + 2);
    }
    case Ease::InElastic:
        if (Approximately(t, 0) || Approximately(t, 1)) return t;
        return -Pow(2, 10 * (t - 1)) * Sin((t - 1.1f) * 5 * kPi);
    case Ease::OutElastic:
        if (Approximately(t, 0) || Approximately(t, 1)) return t;
        return Pow(2, -10 * t) * Sin((t - 0.1f) * 5 * kPi) + 1;
    case Ease::InOutElastic:
        if (Approximately(t, 0) || Approximately(t, 1)) return t;
        if (u < 1) return -0.5f * Pow(2, 10 * (u - 1)) * Sin((u - 1.1f) * 5 * kPi);
        return 0.5f * Pow(2, -10 * (u - 1)) * Sin((u - 1.1f) * 5 * kPi) + 1;
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    case Ease::Accelerate:
        return Accelerate(t, k);
    case Ease::Decelerate:
        return Decelerate(t, k);
    case Ease::AccelerateDecelerate:
        return AccelerateDecelerate(t, k);
    case Ease::Anticipate:
        return Anticipate(t, k);
    case Ease::Overshoot:
        return Overshoot(t, k);
    case Ease::AnticipateOvershoot:
        return AnticipateOvershoot(t, k);
    case Ease::Bounce:
        return Bounce(t, k);
    case Ease::Parabolic:
        return 4 * t * (1 - t);
    case Ease::Sine:
        return 0.5f + 0.5f * Sin((2 * t + 1.5f) * kPi);
    default:
        return t;
    }
}

} // namespace engine::ease
