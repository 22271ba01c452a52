#pragma once
/// Easing curves shared by every tween in the game: f(t) maps progress in [0, 1] to eased progress.
/// Most curves start at 0 and end at 1; the overshooting ones leave that range, and Parabolic and Sine
/// come back to 0 at the end (a pulse). Arithmetic is single precision; sines and powers are computed in
/// double precision and rounded back.
#include <functional>

namespace engine {

enum class Ease {
    CustomCurve = -1,
    Linear = 0,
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
    Accelerate,
    Decelerate,
    AccelerateDecelerate,
    Anticipate,
    Overshoot,
    AnticipateOvershoot,
    Bounce,
    Parabolic,
    Sine,
};

namespace ease {

/// Number of curves with a table entry (Linear .. Sine).
inline constexpr int kCount = 40;
/// Strength used by the seven strength curves when none is given.
inline constexpr float kDefaultStrength = 0.5f;

/// The curve of `e` at t with strength k (only the strength curves read k). Values outside 0..39 are Linear.
[[nodiscard]] float Evaluate(Ease e, float t, float k = kDefaultStrength);

/// The strength curves, for callers that want their own strength.
[[nodiscard]] float Accelerate(float t, float k);
[[nodiscard]] float Decelerate(float t, float k);
[[nodiscard]] float AccelerateDecelerate(float t, float k);
[[nodiscard]] float Anticipate(float t, float k);
[[nodiscard]] float Overshoot(float t, float k);
[[nodiscard]] float AnticipateOvershoot(float t, float k);
[[nodiscard]] float Bounce(float t, float k);
[[nodiscard]] float OutBounce(float t);

/// Approximate equality of the curves' end tests: a relative millionth, with a tiny floor near zero.
[[nodiscard]] bool Approximately(float a, float b);

} // namespace ease
} // namespace engine
