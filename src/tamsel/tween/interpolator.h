#pragma once
/// Ease functions and typed interpolation for the framework's tweens. An ease function maps a start
/// value, an end value and progress t to the eased value; the curves themselves are the engine's.
#include "engine/animation/ease.h"
#include "engine/core/math.h"

#include <functional>
#include <memory>

namespace engine {
template <class T> class Type;
}

namespace Tamsel {

using engine::Ease;
/// The ease value that selects an Interpolator's own curve.
inline constexpr Ease EaseCustomCurve = static_cast<Ease>(-1);
/// Approximate equality of floats: a relative millionth, with a tiny floor near zero.
[[nodiscard]] bool Approximately(float a, float b);
/// (a, b, t) -> eased value between a and b.
using EaseDelegate = std::function<float(float, float, float)>;
/// A designer's curve of progress, evaluated at t.
using AnimationCurve = std::function<float(float)>;

enum class RotationMode { Fast = 0, Beyond360 = 1 };

/// A chosen ease: an enum value with a strength, or a custom curve.
struct Interpolator {
    Ease ease = Ease::Linear;
    float strength = 0;
    AnimationCurve customCurve;

    /// A new ease function for the curve; the strength curves take strength 0.5, and values without a
    /// curve (CustomCurve included) are Linear.
    static EaseDelegate Get(Ease ease);
    static EaseDelegate Get(AnimationCurve curve);
    /// The curve at t with this record's strength; std::out_of_range outside -1..39, and
    /// std::invalid_argument for CustomCurve without a curve.
    float operator[](float t) const;
    static float Interpolate(float from, float to, float factor) { return from + (to - from) * factor; }
    /// Content gives the ease and its strength; a custom curve is set from code.
    static void Describe(engine::Type<Interpolator>& type);
};

namespace AngleUtils {
/// The same direction within [0, 360).
float Clamp360(float angle);
engine::vec3 Clamp360(engine::vec3 angles);
/// Per component, the signed turn from current to target in (-180, 180].
engine::vec3 DeltaAngle(engine::vec3 current, engine::vec3 target);
float DeltaAngle(float current, float target);
/// Fast: the angle nearest to origin that points as destination does; Beyond360: destination.
float GetDestinationAngle(float origin, float destination, RotationMode mode);
engine::vec3 GetDestinationAngle(engine::vec3 origin, engine::vec3 destination, RotationMode mode);
} // namespace AngleUtils

/// What a value tweener needs of its type: Add(a, Subtract(a, b)) == b.
template <class T> class IInterpolator {
public:
    virtual ~IInterpolator() = default;
    virtual T Evaluate(const T& a, const T& b, float t, const EaseDelegate& ease) const = 0;
    virtual T Subtract(const T& a, const T& b) const = 0;
    virtual T Add(const T& a, const T& b) const = 0;
};

/// The shared interpolator of a value type (float, int, vec2, vec3, vec4, Color, Rect, quat).
template <class T> const IInterpolator<T>& SharedInterpolator();

/// Euler angles in degrees; Fast takes the short way per axis in every run.
class Vector3RotationInterpolator final : public IInterpolator<engine::vec3> {
public:
    explicit Vector3RotationInterpolator(RotationMode mode) : rotationMode(mode) {}
    engine::vec3 Evaluate(const engine::vec3& a, const engine::vec3& b, float t,
                          const EaseDelegate& ease) const override;
    engine::vec3 Subtract(const engine::vec3& a, const engine::vec3& b) const override { return b - a; }
    engine::vec3 Add(const engine::vec3& a, const engine::vec3& b) const override { return a + b; }
    RotationMode rotationMode;
};

} // namespace Tamsel
