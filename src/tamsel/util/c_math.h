#pragma once
/// Scalar, vector and angle math of the framework: snapping, wrapping, rounding, random points, rotations,
/// segments, frame-rate-independent smoothing and damped springs. Rounding sends halves to the even integer.
/// Angles are in degrees unless a name says radians; positive angles turn counter-clockwise in x-y.
#include "engine/core/math.h"
#include "tamsel/util/c_values.h"

#include <cstdint>
#include <span>

namespace Tamsel::C {

inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Pi = 3.1415927f;

/// To the nearest integer, halves to the even one, judged in double precision.
[[nodiscard]] float RoundHalfEven(float value);

// Scalars.
/// `value` snapped to the nearest of `steps` evenly spaced points from `from` to `to`; `steps` must be 2 or more.
[[nodiscard]] float StepSnap(float from, float to, float value, int steps);
/// (x - a) / (b - a); with a == b, (x - a) times infinity.
[[nodiscard]] float InverseLerpUnclamped(float a, float b, float x);
/// `value` brought into 0 .. count - 1; 0 for a count of 0 or less.
[[nodiscard]] int Repeat(int value, int count);
[[nodiscard]] float PingPong(float value, int max);
/// topHeight at x = 0.5, 0 at x = 0 and 1.
[[nodiscard]] float GetNormalizedBellHeight(float topHeight, float x);
/// Fits equal items into a space; true when defaultCount was kept. A count of 0 gives an infinite size.
bool CalculateIdealCount(float availableSpace, float minSize, float maxSize, int defaultCount, int& count, float& size);
[[nodiscard]] float Clamp(float value, float min, float max, bool clampMin, bool clampMax);
/// The nearest multiple of 0.5 (halves of a step to the even multiple).
[[nodiscard]] float RoundToNearestHalf(float a);
/// Rounded to `numberOfDecimals` places (a scale of ten to that power).
[[nodiscard]] float RoundToDecimal(float value, int numberOfDecimals);
/// The nearest element; on a tie with value >= 0 the smaller (pickSmallestDistance) or the larger wins, with a
/// negative value the earlier. 0 for no elements.
[[nodiscard]] float RoundToClosest(float value, std::span<const float> possibleValues,
                                   bool pickSmallestDistance = false);
[[nodiscard]] float Approach(float from, float to, float amount);
/// One 360 added below -360 or taken off above 360, then clamped.
[[nodiscard]] float ClampAngle(float angle, float minimumAngle, float maximumAngle);
/// True `percent` times in a hundred: never for 0 or less, always for 100 or more.
[[nodiscard]] bool Chance(int percent);

// Vectors and matrices.
[[nodiscard]] bool IsZero(engine::vec3 v);
[[nodiscard]] engine::vec3 Flat(engine::vec3 v);
[[nodiscard]] engine::vec3 Multiply(engine::vec3 v, float x, float y, float z);
[[nodiscard]] engine::vec2 Multiply(engine::vec2 v, float x, float y);
template <int N> [[nodiscard]] glm::vec<N, float> Multiply(glm::vec<N, float> v, glm::vec<N, float> other) {
    return v * other;
}
/// Each component times the reciprocal of the other's.
template <int N> [[nodiscard]] glm::vec<N, float> Divide(glm::vec<N, float> v, glm::vec<N, float> other) {
    return v * (1.f / other);
}
template <int N> [[nodiscard]] glm::vec<N, int> Rounded(glm::vec<N, float> v) {
    glm::vec<N, int> out;
    for (int i = 0; i < N; ++i)
        out[i] = static_cast<int>(RoundHalfEven(v[i]));
    return out;
}
template <int N> [[nodiscard]] glm::vec<N, int> Floored(glm::vec<N, float> v) {
    return glm::vec<N, int>(glm::floor(v));
}
template <int N> [[nodiscard]] glm::vec<N, int> Ceiled(glm::vec<N, float> v) { return glm::vec<N, int>(glm::ceil(v)); }
[[nodiscard]] engine::vec3 RoundVector3(engine::vec3 vector);
[[nodiscard]] engine::vec2 Vector3ToVector2(engine::vec3 target);
[[nodiscard]] engine::vec3 Vector2ToVector3(engine::vec2 target, float newZValue = 0);
/// The translation of a matrix.
[[nodiscard]] engine::vec3 Position(const engine::mat4& m);
/// The lengths of the first three columns.
[[nodiscard]] engine::vec3 Scale(const engine::mat4& m);

// Random values, from the engine's random source; real ranges include both ends.
[[nodiscard]] engine::vec2 RandomVector2(engine::vec2 minimum, engine::vec2 maximum);
[[nodiscard]] engine::vec3 RandomVector3(engine::vec3 minimum, engine::vec3 maximum);
[[nodiscard]] engine::vec2 RandomPointOnCircle(float circleRadius);
[[nodiscard]] engine::vec3 RandomPointOnSphere(float sphereRadius);

// Angles and rotations.
/// Turned in x-y about the pivot; the result's z is 0.
[[nodiscard]] engine::vec3 RotatePointAroundPivot(engine::vec3 point, engine::vec3 pivot, float angle);
[[nodiscard]] engine::vec3 RotatePointAroundPivot(engine::vec3 point, engine::vec3 pivot, engine::vec3 angle);
[[nodiscard]] engine::vec3 RotatePointAroundPivot(engine::vec3 point, engine::vec3 pivot, engine::quat quaternion);
/// Exactly `vector` for an angle of 0.
[[nodiscard]] engine::vec2 RotateVector2(engine::vec2 vector, float angle);
[[nodiscard]] engine::vec2 RotateRad(engine::vec2 v, float angleRad);
[[nodiscard]] engine::vec2 RotateDeg(engine::vec2 v, float angleDeg);
[[nodiscard]] engine::vec2 CreateVector2AngleRad(float angleRad);
[[nodiscard]] engine::vec2 CreateVector2AngleDeg(float angleDeg);
[[nodiscard]] float GetAngleRad(engine::vec2 vector);
[[nodiscard]] float GetAngleDeg(engine::vec2 vector);
/// The clockwise angle from A to B, 0 to 360; 0 with a zero vector.
[[nodiscard]] float AngleBetween(engine::vec2 vectorA, engine::vec2 vectorB);
/// Horizontal: 0 along +z, 90 along +x.
[[nodiscard]] engine::vec3 DirectionFromAngle(float angle, float additionalAngle);
[[nodiscard]] engine::vec3 DirectionFromAngle2D(float angle, float additionalAngle);

// Segments.
[[nodiscard]] engine::vec3 ProjectPointOnLine(engine::vec3 point, engine::vec3 lineStart, engine::vec3 lineEnd);
[[nodiscard]] float DistanceBetweenPointAndLine(engine::vec3 point, engine::vec3 lineStart, engine::vec3 lineEnd);

// Frame-rate-independent smoothing: `rate` is the part of the remaining distance covered in a sixtieth of a second.
/// The part of the distance still left after deltaTime: (1 - rate)^(60 deltaTime).
[[nodiscard]] float LerpRate(float rate, float deltaTime);
[[nodiscard]] float Lerp(float value, float target, float rate, float deltaTime);
template <int N> [[nodiscard]] glm::vec<N, float> Lerp(glm::vec<N, float> value, glm::vec<N, float> target, float rate,
                                                       float deltaTime) {
    if (deltaTime == 0) return value;
    const float f = glm::clamp(LerpRate(rate, deltaTime), 0.f, 1.f);
    return target + (value - target) * f;
}
[[nodiscard]] engine::Color Lerp(engine::Color value, engine::Color target, float rate, float deltaTime);
[[nodiscard]] engine::quat Lerp(engine::quat value, engine::quat target, float rate, float deltaTime);
/// Byte channels cut toward zero.
[[nodiscard]] Color32 Lerp(Color32 value, Color32 target, float rate, float deltaTime);

[[nodiscard]] float SpringVelocity(float currentValue, float targetValue, float velocity, float damping,
                                   float frequency, float deltaTime);
/// One step of a damped spring. The new velocity is reached by `speed` over the frame's scaled time.
void Spring(float& currentValue, float targetValue, float& velocity, float damping, float frequency, float speed,
            float deltaTime);
/// Component by component; each component's spring is independent of the others.
template <int N> void Spring(glm::vec<N, float>& currentValue, glm::vec<N, float> targetValue,
                             glm::vec<N, float>& velocity, float damping, float frequency, float speed,
                             float deltaTime) {
    for (int i = 0; i < N; ++i)
        Spring(currentValue[i], targetValue[i], velocity[i], damping, frequency, speed, deltaTime);
}

} // namespace Tamsel::C
