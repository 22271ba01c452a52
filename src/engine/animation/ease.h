#pragma once
/// Easing curves, shared by the game's tweens and the framework's. Every curve maps a fraction t (not clamped)
/// to an eased fraction with f(0) = 0 and f(1) = 1, except Parabolic and Sine, which return to 0 at t = 1.
#include <cstdint>

namespace engine {

enum class Ease : std::int32_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Accelerate, // the seven strength curves take a strength from 0 to 1
    Decelerate,
    AccelerateDecelerate,
    Anticipate,
    Overshoot,
    AnticipateOvershoot,
    Bounce,
    Parabolic,
    Sine,
};

inline constexpr int kEaseCount = 40;
/// The strength that a plain Ease choice gives the strength curves.
inline constexpr float kDefaultEaseStrength = 0.5f;

/// The eased fraction of curve `ease` at t. Values outside the enumeration ease linearly.
float EaseCurve(Ease ease, float t, float strength = kDefaultEaseStrength);
/// a + (b - a) * EaseCurve(ease, t).
inline float EaseValue(Ease ease, float a, float b, float t) { return a + (b - a) * EaseCurve(ease, t); }
/// True for the curves that read a strength.
inline constexpr bool HasStrength(Ease ease) { return ease >= Ease::Accelerate && ease <= Ease::Bounce; }

} // namespace engine
