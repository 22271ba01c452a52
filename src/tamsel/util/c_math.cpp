/*
 * Supplies the number, vector and angle helpers, along with time-based smoothing and a spring
 * built on it. Rounding goes through RoundHalfEven, apart from RoundToDecimal, which rounds in
 * double itself. Smoothing runs from LerpRate, which turns a rate and a time step into the share
 * of distance left, through a clamp to 0..1, into the Lerp overloads; Spring then uses the scalar
 * Lerp to ease its velocity. The only shared state is the engine's main random generator and main
 * clock, so calls that draw numbers affect later draws.
 */
#include "tamsel/util/c_math.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"

#include <cmath>
#include <limits>

namespace Tamsel::C {

// nearbyint follows the current floating-point rounding mode, so the half-to-even result (2.5 to
// 2, 3.5 to 4) relies on the default mode being in force.
float RoundHalfEven(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value))); }

// Works on the fraction of the way, so `from` may be larger than `to`. With 0 to 10, 5 steps and
// value 6, t * last is 2.4, which rounds to 2, and 2 / 4 gives 5. A single step would make `last`
// 0 and divide by it.
float StepSnap(float from, float to, float value, int steps) {
    const float t = from == to ? 0.f : glm::clamp((value - from) / (to - from), 0.f, 1.f);
    const float last = static_cast<float>(steps - 1);
    const float k = RoundHalfEven(t * last);
    const float u = glm::clamp(k / last, 0.f, 1.f);
    return from + (to - from) * u;
}

float InverseLerpUnclamped(float a, float b, float x) {
    // Gives infinity with the sign of x - a, and NaN when x equals a as well, since 0 times
    // infinity is not a number.
    if (a == b) return (x - a) * std::numeric_limits<float>::infinity();
    return (x - a) / (b - a);
}

int Repeat(int value, int count) {
    if (count <= 0) return 0;
    // C++ remainders keep the sign of the dividend, so negatives are lifted first. For -7 and 3
    // this adds (2 + 1) * 3 = 9, giving 2; for -6 it gives 3, which the final remainder brings
    // back to 0.
    if (value < 0) value += (-value / count + 1) * count;
    return value % count;
}

// Odd stretches of length max run upward and even ones downward: with max 4, value 3 gives 3, 5
// gives 8 - 5 = 3 and 9 gives 9 - 8 = 1. The parity test is against 0 because a negative odd n
// leaves a remainder of -1.
float PingPong(float value, int max) {
    if (max <= 0) return 0;
    const float m = static_cast<float>(max);
    const float n = std::ceil(value / m);
    return static_cast<long long>(n) % 2 != 0 ? value - m * (n - 1) : m * n - value;
}

float GetNormalizedBellHeight(float topHeight, float x) {
    // A parabola, so x = 0.25 gives three quarters of the height, and x outside 0..1 gives the
    // opposite sign.
    return topHeight + topHeight * -4.f * (x - 0.5f) * (x - 0.5f);
}

// Both sizes must be positive. For a space of 100 with sizes 20 to 30, `fewest` is 3 and `most` is
// 5: a default of 4 is kept at size 25, while a default of 7 is cut to 5 at size 20 and returns
// false.
bool CalculateIdealCount(float availableSpace, float minSize, float maxSize, int defaultCount, int& count,
                         float& size) {
    const int fewest = static_cast<int>(std::floor(availableSpace / maxSize));
    const int most = static_cast<int>(std::floor(availableSpace / minSize));
    count = fewest > defaultCount ? fewest : std::min(most, defaultCount);
    size = availableSpace / static_cast<float>(count);
    return most >= defaultCount && fewest <= defaultCount;
}

float Clamp(float value, float min, float max, bool clampMin, bool clampMax) {
    if (clampMin && value < min) value = min;
    // Applied last, so the maximum wins when both limits are on and min exceeds max.
    if (clampMax && value > max) value = max;
    return value;
}

float RoundToNearestHalf(float a) { return RoundHalfEven(a * 2.f) / 2.f; }

float RoundToDecimal(float value, int numberOfDecimals) {
    // A negative count rounds to the left of the point: -1 gives a scale of 0.1, taking 126 to
    // 130.
    const double scale = std::pow(10.0, numberOfDecimals);
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

float RoundToClosest(float value, std::span<const float> possibleValues, bool pickSmallestDistance) {
    if (possibleValues.empty()) return 0;
    float closest = possibleValues.front();
    for (float element : possibleValues) {
        const float best = std::abs(closest - value), here = std::abs(element - value);
        // A strictly nearer element wins outright; the tie rule below matters only at equal
        // distance. For value 2 and elements 1 and 3, the flag gives 1 and its absence 3.
        if (best > here)
            closest = element;
        else if (best == here && value >= 0 && (pickSmallestDistance ? element < closest : element > closest))
            closest = element;
    }
    return closest;
}

float Approach(float from, float to, float amount) {
    // Stops at `to` instead of passing it: 5 toward 4 by 3 gives max(2, 4) = 4. `amount` must not
    // be negative, or the value moves away.
    return from < to ? std::min(from + amount, to) : std::max(from - amount, to);
}

float ClampAngle(float angle, float minimumAngle, float maximumAngle) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return glm::clamp(angle, minimumAngle, maximumAngle);
}

// The comparison is strict, so with draws of 0 to 99 a percent of 25 succeeds on 0 to 24.
bool Chance(int percent) { return percent > engine::Random::Main().Range(0, 100); }

bool IsZero(engine::vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }
engine::vec3 Flat(engine::vec3 v) { return {v.x, 0, v.z}; }
engine::vec3 Multiply(engine::vec3 v, float x, float y, float z) { return {v.x * x, v.y * y, v.z * z}; }
engine::vec2 Multiply(engine::vec2 v, float x, float y) { return {v.x * x, v.y * y}; }
engine::vec3 RoundVector3(engine::vec3 v) { return {RoundHalfEven(v.x), RoundHalfEven(v.y), RoundHalfEven(v.z)}; }
engine::vec2 Vector3ToVector2(engine::vec3 target) { return {target.x, target.y}; }
engine::vec3 Vector2ToVector3(engine::vec2 target, float newZValue) { return {target.x, target.y, newZValue}; }
// glm stores matrices by column, and the fourth column holds the translation.
engine::vec3 Position(const engine::mat4& m) { return engine::vec3(m[3]); }
// Lengths are never negative, so a mirrored axis loses its sign here.
engine::vec3 Scale(const engine::mat4& m) { return {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])}; }

engine::vec2 RandomVector2(engine::vec2 minimum, engine::vec2 maximum) {
    auto& r = engine::Random::Main();
    // x is drawn before y; changing the order would change the vectors a given seed produces.
    const float x = r.Range(minimum.x, maximum.x);
    return {x, r.Range(minimum.y, maximum.y)};
}

engine::vec3 RandomVector3(engine::vec3 minimum, engine::vec3 maximum) {
    auto& r = engine::Random::Main();
    const float x = r.Range(minimum.x, maximum.x);
    const float y = r.Range(minimum.y, maximum.y);
    return {x, y, r.Range(minimum.z, maximum.z)};
}

engine::vec2 RandomPointOnCircle(float circleRadius) {
    const engine::vec2 p = engine::Random::Main().InsideUnitCircle();
    const float length = glm::length(p);
    // Pushes a random point of the disc out to its rim. A point too near the centre has no usable
    // direction, so the result is then zero rather than a division by almost nothing.
    return (length > 1e-5f ? p / length : engine::vec2(0)) * circleRadius;
}

engine::vec3 RandomPointOnSphere(float sphereRadius) { return engine::Random::Main().OnUnitSphere() * sphereRadius; }

engine::vec3 RotatePointAroundPivot(engine::vec3 point, engine::vec3 pivot, float angle) {
    const float a = angle * Deg2Rad, dx = point.x - pivot.x, dy = point.y - pivot.y;
    return {pivot.x + dx * std::cos(a) - dy * std::sin(a), pivot.y + dx * std::sin(a) + dy * std::cos(a), 0};
}

engine::vec3 RotatePointAroundPivot(engine::vec3 point, engine::vec3 pivot, engine::vec3 angle) {
    return RotatePointAroundPivot(point, pivot, engine::EulerToQuat(angle));
}

// The pivot is moved to the origin, the offset turned, and the pivot added back. The quaternion
// must be of unit length for this to be a pure rotation.
engine::vec3 RotatePointAroundPivot(engine::vec3 point, engine::vec3 pivot, engine::quat quaternion) {
    return pivot + quaternion * (point - pivot);
}

engine::vec2 RotateVector2(engine::vec2 vector, float angle) {
    if (angle == 0) return vector;
    return RotateDeg(vector, angle);
}

engine::vec2 RotateRad(engine::vec2 v, float a) {
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}
engine::vec2 RotateDeg(engine::vec2 v, float angleDeg) { return RotateRad(v, angleDeg * Deg2Rad); }
engine::vec2 CreateVector2AngleRad(float a) { return {std::cos(a), std::sin(a)}; }
engine::vec2 CreateVector2AngleDeg(float a) { return CreateVector2AngleRad(a * Deg2Rad); }
float GetAngleRad(engine::vec2 v) { return std::atan2(v.y, v.x); }
float GetAngleDeg(engine::vec2 v) { return GetAngleRad(v) * Rad2Deg; }

float AngleBetween(engine::vec2 a, engine::vec2 b) {
    const float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // Rounding can push the cosine just past 1, where acos returns NaN, hence the clamp. The
    // small-d test avoids dividing by zero for a zero vector.
    const float angle = d < 1e-15f ? 0.f : std::acos(glm::clamp(glm::dot(a, b) / d, -1.f, 1.f)) * Rad2Deg;
    // A positive cross product means b lies counter-clockwise of a, so the clockwise way is the
    // rest of the circle: from (1,0) to (0,1) is 270, to (0,-1) is 90.
    return a.x * b.y - a.y * b.x > 0 ? 360 - angle : angle;
}

engine::vec3 DirectionFromAngle(float angle, float additionalAngle) {
    const float r = (angle + additionalAngle) * Deg2Rad;
    return {std::sin(r), 0, std::cos(r)};
}

// Measured from +x toward +y, unlike the horizontal version above, which starts at +z.
engine::vec3 DirectionFromAngle2D(float angle, float additionalAngle) {
    const float r = (angle + additionalAngle) * Deg2Rad;
    return {std::cos(r), std::sin(r), 0};
}

engine::vec3 ProjectPointOnLine(engine::vec3 point, engine::vec3 lineStart, engine::vec3 lineEnd) {
    const engine::vec3 d = lineEnd - lineStart;
    const float length = glm::length(d);
    const engine::vec3 u = length > 1e-6f ? d / length : d;
    // Keeps the result on the segment: for a line from (0,0,0) to (4,0,0), the point (6,3,0) has t
    // = 6, cut to 4, and lands on the end.
    const float t = glm::clamp(glm::dot(point - lineStart, u), 0.f, length);
    return lineStart + u * t;
}

float DistanceBetweenPointAndLine(engine::vec3 point, engine::vec3 lineStart, engine::vec3 lineEnd) {
    return glm::distance(point, ProjectPointOnLine(point, lineStart, lineEnd));
}

float LerpRate(float rate, float deltaTime) {
    const double remaining = rate < 0 ? 1.0 : 1.0 - std::min(rate, 1.f);
    // With rate 0.5, a sixtieth of a second gives exponent -1 and leaves 0.5; a thirtieth leaves
    // 0.25, the same as two shorter steps. A rate of 1 or more makes the logarithm minus infinity,
    // so nothing is left after a positive time. At zero time that would be NaN, which is why the
    // Lerp overloads return early for it.
    const float exponent = static_cast<float>(std::log2(remaining)) * 60.f * deltaTime;
    return std::exp2(exponent);
}

namespace {
float Factor(float rate, float deltaTime) { return glm::clamp(LerpRate(rate, deltaTime), 0.f, 1.f); }
} // namespace

float Lerp(float value, float target, float rate, float deltaTime) {
    if (deltaTime == 0) return value;
    // Written from the target's side because the factor is what remains: 0 lands exactly on the
    // target and 1 keeps the value.
    return target + (value - target) * Factor(rate, deltaTime);
}

engine::Color Lerp(engine::Color value, engine::Color target, float rate, float deltaTime) {
    const engine::vec4 v = Lerp(value.ToVec4(), target.ToVec4(), rate, deltaTime);
    return {v.r, v.g, v.b, v.a};
}

engine::quat Lerp(engine::quat value, engine::quat target, float rate, float deltaTime) {
    if (deltaTime == 0) return value;
    const float t = glm::clamp(LerpRate(rate, deltaTime), 0.f, 1.f);
    engine::quat to = value;
    // A quaternion and its negative are the same rotation; flipping the starting one makes the
    // blend take the shorter way round.
    if (glm::dot(target, to) < 0) to = -to;
    // t is the share left, so it weights the starting rotation. Blending shortens the quaternion,
    // and normalizing restores unit length.
    return glm::normalize(target * (1 - t) + to * t);
}

Color32 Lerp(Color32 value, Color32 target, float rate, float deltaTime) {
    if (deltaTime == 0) return value;
    const float f = Factor(rate, deltaTime);
    auto channel = [f](std::uint8_t v, std::uint8_t t) {
        // With f within 0..1 the blend stays between the two bytes, so the mask leaves it
        // unchanged: 200 toward 100 at f = 0.5 is 150.
        return static_cast<std::uint8_t>(static_cast<int>(t + (static_cast<float>(v) - t) * f) & 0xFF);
    };
    return {channel(value.r, target.r), channel(value.g, target.g), channel(value.b, target.b),
            channel(value.a, target.a)};
}

float SpringVelocity(float currentValue, float targetValue, float velocity, float damping, float frequency,
                     float deltaTime) {
    const float omega = 2 * Pi * frequency;
    // The pull toward the target grows with distance and omega squared, while the drag opposes the
    // current velocity. A damping of 1 is the critical case in this standard form; lower values
    // overshoot.
    return velocity + (targetValue - currentValue) * omega * omega * deltaTime -
           2 * deltaTime * omega * damping * velocity;
}

void Spring(float& currentValue, float targetValue, float& velocity, float damping, float frequency, float speed,
            float deltaTime) {
    const float a = velocity;
    const float b = SpringVelocity(currentValue, targetValue, a, damping, frequency, deltaTime);
    // Eases from the old velocity toward the spring's new one using the main clock's frame time,
    // not the `deltaTime` parameter. If the clock reports 0, the old velocity is kept.
    velocity = Lerp(a, b, speed, engine::Clock::Main().DeltaTime());
    // Uses the velocity just updated, not the old one; this order keeps the oscillation steadier
    // than moving first.
    currentValue += velocity * deltaTime;
}

} // namespace Tamsel::C
