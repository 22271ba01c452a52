/*
 * Supplies the arithmetic of tweens: ease functions, angles in degrees and an interpolator for
 * each supported value type. An EaseDelegate turns start, end and progress into a value, and the
 * interpolators apply it per component, except that quaternions ease a progress from 0 to 1 and
 * slerp by it. Subtract takes start first and end second, and its result goes on the right in Add.
 * SharedInterpolator hands out one constant instance per type.
 */
#include "tamsel/tween/interpolator.h"

#include "engine/content/type.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Tamsel {

// The comparison is strict, so the floor is what makes 0 equal to 0. Near 1000 the tolerance is
// 0.001, but against 0 a value can't be smaller than its own millionth, which leaves the floor of
// about 1.1e-44: 0.0001 and 0 count as different.
bool Approximately(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

EaseDelegate Interpolator::Get(Ease ease) {
    const int e = static_cast<int>(ease);
    // Values without a curve, the custom marker -1 among them, get a straight line here, where
    // operator[] throws for those outside its range. Nothing clamps t, so progress beyond 1 runs
    // past b.
    if (e < 1 || e >= engine::kEaseCount) return [](float a, float b, float t) { return a + (b - a) * t; };
    return [ease](float a, float b, float t) { return engine::EaseValue(ease, a, b, t); };
}

EaseDelegate Interpolator::Get(AnimationCurve curve) {
    // The delegate owns the curve it was given. The curve's 0 and 1 stand for a and b, and it may
    // overshoot: 1.2 between 10 and 20 gives 22. An empty curve throws std::bad_function_call when
    // the delegate is called, not here.
    return [curve = std::move(curve)](float a, float b, float t) { return a + (b - a) * curve(t); };
}

float Interpolator::operator[](float t) const {
    // Checked ahead of the range test, which would reject -1. The result is the curve's progress,
    // not a value between two ends.
    if (ease == EaseCustomCurve) {
        if (!customCurve) throw std::invalid_argument("the interpolator has no custom curve");
        return customCurve(t);
    }
    const int e = static_cast<int>(ease);
    if (e < 0 || e >= engine::kEaseCount) throw std::out_of_range("ease: " + std::to_string(e));
    return engine::EaseCurve(ease, t, strength);
}

namespace AngleUtils {

float Clamp360(float angle) {
    // Rounding up leaves r between -360 and 0, and the next step lifts negatives: 370 gives 370 -
    // 720 = -350, then 10; -10 gives 350; 360 gives 0.
    float r = angle - std::ceil(angle / 360) * 360;
    if (r < 0) r += 360;
    return r;
}
engine::vec3 Clamp360(engine::vec3 a) { return {Clamp360(a.x), Clamp360(a.y), Clamp360(a.z)}; }

float DeltaAngle(float current, float target) {
    float d = target - current;
    // Brings the turn into 0 to 360 before the long way round is made negative: 350 to 10 is -340,
    // then 20; 10 to 350 is 340, then -20. A half turn stays +180. The clamp catches rounding at
    // the borders.
    d = d - std::floor(d / 360) * 360;
    d = std::clamp(d, 0.f, 360.f);
    return d > 180 ? d - 360 : d;
}
engine::vec3 DeltaAngle(engine::vec3 c, engine::vec3 t) {
    return {DeltaAngle(c.x, t.x), DeltaAngle(c.y, t.y), DeltaAngle(c.z, t.z)};
}

float GetDestinationAngle(float origin, float destination, RotationMode mode) {
    if (mode != RotationMode::Fast) return destination;
    // The result keeps origin's whole turns and may lie outside 0 to 360: from 730 to 350 the turn
    // is -20, so the answer is 710.
    return origin + DeltaAngle(Clamp360(origin), Clamp360(destination));
}
engine::vec3 GetDestinationAngle(engine::vec3 origin, engine::vec3 destination, RotationMode mode) {
    if (mode != RotationMode::Fast) return destination;
    return origin + DeltaAngle(Clamp360(origin), Clamp360(destination));
}

} // namespace AngleUtils

namespace {

// Names the interpolator in the error; calling an empty std::function would throw
// std::bad_function_call without it.
void Require(const EaseDelegate& ease, const char* name) {
    if (!ease) throw std::invalid_argument(std::string("Tried to Evaluate with a null EaseDelegate on ") + name);
}

template <class T> class ComponentInterpolator final : public IInterpolator<T> {
public:
    explicit ComponentInterpolator(const char* name) : name_(name) {}
    T Evaluate(const T& a, const T& b, float t, const EaseDelegate& ease) const override {
        Require(ease, name_);
        T out = a;
        for (int i = 0; i < T::length(); ++i)
            out[i] = ease(a[i], b[i], t);
        return out;
    }
    T Subtract(const T& a, const T& b) const override { return b - a; }
    T Add(const T& a, const T& b) const override { return a + b; }

private:
    // Held as a bare pointer, so the text must outlive the interpolator; the callers pass string
    // literals.
    const char* name_;
};

class FloatInterpolator final : public IInterpolator<float> {
public:
    float Evaluate(const float& a, const float& b, float t, const EaseDelegate& ease) const override {
        Require(ease, "FloatInterpolator");
        return ease(a, b, t);
    }
    float Subtract(const float& a, const float& b) const override { return b - a; }
    float Add(const float& a, const float& b) const override { return a + b; }
};

class IntInterpolator final : public IInterpolator<int> {
public:
    int Evaluate(const int& a, const int& b, float t, const EaseDelegate& ease) const override {
        Require(ease, "IntInterpolator");
        // The cast cuts toward zero: 9.9 on the way from 0 to 10 is still 9, and 10 appears once
        // the ease itself yields it. Ints beyond 16777216 may lose their last digits as floats.
        return static_cast<int>(ease(static_cast<float>(a), static_cast<float>(b), t));
    }
    int Subtract(const int& a, const int& b) const override { return b - a; }
    int Add(const int& a, const int& b) const override { return a + b; }
};

class ColorInterpolator final : public IInterpolator<engine::Color> {
public:
    engine::Color Evaluate(const engine::Color& a, const engine::Color& b, float t,
                           const EaseDelegate& ease) const override {
        Require(ease, "ColorInterpolator");
        return {ease(a.r, b.r, t), ease(a.g, b.g, t), ease(a.b, b.b, t), ease(a.a, b.a, t)};
    }
    engine::Color Subtract(const engine::Color& a, const engine::Color& b) const override {
        return {b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a};
    }
    engine::Color Add(const engine::Color& a, const engine::Color& b) const override {
        return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    }
};

class RectInterpolator final : public IInterpolator<engine::Rect> {
public:
    engine::Rect Evaluate(const engine::Rect& a, const engine::Rect& b, float t,
                          const EaseDelegate& ease) const override {
        Require(ease, "Rect");
        return {ease(a.x, b.x, t), ease(a.y, b.y, t), ease(a.width, b.width, t), ease(a.height, b.height, t)};
    }
    engine::Rect Subtract(const engine::Rect& a, const engine::Rect& b) const override {
        return {b.x - a.x, b.y - a.y, b.width - a.width, b.height - a.height};
    }
    engine::Rect Add(const engine::Rect& a, const engine::Rect& b) const override {
        return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height};
    }
};

class QuaternionInterpolator final : public IInterpolator<engine::quat> {
public:
    engine::quat Evaluate(const engine::quat& a, const engine::quat& b, float t,
                          const EaseDelegate& ease) const override {
        Require(ease, "QuaternionInterpolator");
        // The eased progress is clamped, so an ease that overshoots holds at a or b instead of
        // turning past it.
        return glm::slerp(a, b, std::clamp(ease(0, 1, t), 0.f, 1.f));
    }
    // The difference is a turn applied on the right: a * (inverse(a) * b) = b. Quaternion products
    // don't commute, so Add must keep a on the left.
    engine::quat Subtract(const engine::quat& a, const engine::quat& b) const override { return glm::inverse(a) * b; }
    engine::quat Add(const engine::quat& a, const engine::quat& b) const override { return a * b; }
};

} // namespace

// The instance is built on the first call and lives until the program ends, so callers may keep
// the reference. The general template has no body: a type without a specialisation compiles but
// doesn't link.
template <> const IInterpolator<float>& SharedInterpolator<float>() {
    static const FloatInterpolator i;
    return i;
}
template <> const IInterpolator<int>& SharedInterpolator<int>() {
    static const IntInterpolator i;
    return i;
}
template <> const IInterpolator<engine::vec2>& SharedInterpolator<engine::vec2>() {
    static const ComponentInterpolator<engine::vec2> i("Vector2Interpolator");
    return i;
}
template <> const IInterpolator<engine::vec3>& SharedInterpolator<engine::vec3>() {
    static const ComponentInterpolator<engine::vec3> i("Vector3Interpolator");
    return i;
}
template <> const IInterpolator<engine::vec4>& SharedInterpolator<engine::vec4>() {
    static const ComponentInterpolator<engine::vec4> i("Vector4Interpolator");
    return i;
}
template <> const IInterpolator<engine::Color>& SharedInterpolator<engine::Color>() {
    static const ColorInterpolator i;
    return i;
}
template <> const IInterpolator<engine::Rect>& SharedInterpolator<engine::Rect>() {
    static const RectInterpolator i;
    return i;
}
template <> const IInterpolator<engine::quat>& SharedInterpolator<engine::quat>() {
    static const QuaternionInterpolator i;
    return i;
}

engine::vec3 Vector3RotationInterpolator::Evaluate(const engine::vec3& a, const engine::vec3& b, float t,
                                                   const EaseDelegate& ease) const {
    if (!ease) throw std::invalid_argument("Tried to Evaluate with a null EaseDelegate on Vector3RotationInterpolator");
    // The end is derived from a on each call, so in Fast mode 350 to 10 runs up to 370, passing
    // 360 halfway on a linear ease. The last value is then 370, the same direction as b but
    // another number.
    const engine::vec3 end = rotationMode == RotationMode::Fast ? a + AngleUtils::DeltaAngle(a, b) : b;
    return {ease(a.x, end.x, t), ease(a.y, end.y, t), ease(a.z, end.z, t)};
}

void Interpolator::Describe(engine::Type<Interpolator>& type) {
    type.Field("ease", &Interpolator::ease).Field("strength", &Interpolator::strength);
}

ENGINE_TYPE(Interpolator)

} // namespace Tamsel
