#pragma once
/// Damped springs evaluated in closed form from the time since their last change of target, so the motion
/// does not depend on the frame rate. With the defaults (damping 26, mass 1, stiffness 169) a spring is
/// critically damped with a natural frequency of 13 per second: it settles fast and never overshoots.
///
///     Tamsel::SpringFloat s;
///     s.UpdateEndValue(1, 0);
///     float v = s.Evaluate(dt);   // each frame
///
/// CurrentVelocity is the value's own rate of change, so a new target or an impulse keeps the motion
/// going the way it goes.
#include "engine/core/math.h"

#include <array>

namespace Tamsel {

template <class T> class BaseSpring {
public:
    virtual ~BaseSpring() = default;
    [[nodiscard]] virtual float Damping() const = 0;
    virtual void SetDamping(float damping) = 0;
    [[nodiscard]] virtual float Mass() const = 0;
    virtual void SetMass(float mass) = 0;
    [[nodiscard]] virtual float Stiffness() const = 0;
    virtual void SetStiffness(float stiffness) = 0;
    [[nodiscard]] virtual T StartValue() const = 0;
    virtual void SetStartValue(T value) = 0;
    [[nodiscard]] virtual T EndValue() const = 0;
    virtual void SetEndValue(T value) = 0;
    [[nodiscard]] virtual T InitialVelocity() const = 0;
    virtual void SetInitialVelocity(T value) = 0;
    [[nodiscard]] virtual T CurrentValue() const = 0;
    virtual void SetCurrentValue(T value) = 0;
    [[nodiscard]] virtual T CurrentVelocity() const = 0;
    virtual void SetCurrentVelocity(T value) = 0;

    /// Back to rest at time 0: value and velocities 0; start and end stay.
    virtual void Reset() = 0;
    /// Heads for a new end from the present value, keeping the present velocity.
    void UpdateEndValue(T value) { UpdateEndValue(value, CurrentVelocity()); }
    /// Heads for a new end from the present value with the given starting velocity.
    virtual void UpdateEndValue(T value, T velocity) = 0;
    /// Advances the spring's clock and returns the new value.
    virtual T Evaluate(float deltaTime) = 0;
};

class SpringFloat final : public BaseSpring<float> {
public:
    float Damping() const override { return damping_; }
    void SetDamping(float damping) override { damping_ = damping; }
    float Mass() const override { return mass_; }
    void SetMass(float mass) override { mass_ = mass; }
    float Stiffness() const override { return stiffness_; }
    void SetStiffness(float stiffness) override { stiffness_ = stiffness; }
    float StartValue() const override { return start_; }
    void SetStartValue(float value) override { start_ = value; }
    float EndValue() const override { return end_; }
    void SetEndValue(float value) override { end_ = value; }
    float InitialVelocity() const override { return initialVelocity_; }
    void SetInitialVelocity(float value) override { initialVelocity_ = value; }
    float CurrentValue() const override { return current_; }
    void SetCurrentValue(float value) override { current_ = value; }
    float CurrentVelocity() const override { return currentVelocity_; }
    void SetCurrentVelocity(float value) override { currentVelocity_ = value; }

    void Reset() override;
    using BaseSpring<float>::UpdateEndValue;
    void UpdateEndValue(float value, float velocity) override;
    float Evaluate(float deltaTime) override;

    /// Seconds evaluated since the last reset or change of target.
    float duration = 0;

private:
    float damping_ = 26, mass_ = 1, stiffness_ = 169;
    float start_ = 0, end_ = 0, initialVelocity_ = 0, current_ = 0, currentVelocity_ = 0;
};

/// One float spring per axis, each with its own state. Damping and stiffness reach every axis; the mass
/// stays the vector's own (the axes keep mass 1).
template <int N> class SpringVector final : public BaseSpring<glm::vec<N, float, glm::defaultp>> {
public:
    using V = glm::vec<N, float, glm::defaultp>;
    using BaseSpring<V>::UpdateEndValue;

    float Damping() const override { return damping_; }
    void SetDamping(float damping) override {
        damping_ = damping;
        for (auto& a : axes_)
            a.SetDamping(damping);
    }
    float Mass() const override { return mass_; }
    void SetMass(float mass) override { mass_ = mass; }
    float Stiffness() const override { return stiffness_; }
    void SetStiffness(float stiffness) override {
        stiffness_ = stiffness;
        for (auto& a : axes_)
            a.SetStiffness(stiffness);
    }
    V StartValue() const override { return Read(&SpringFloat::StartValue); }
    void SetStartValue(V v) override { Write(&SpringFloat::SetStartValue, v); }
    V EndValue() const override { return Read(&SpringFloat::EndValue); }
    void SetEndValue(V v) override { Write(&SpringFloat::SetEndValue, v); }
    V InitialVelocity() const override { return Read(&SpringFloat::InitialVelocity); }
    void SetInitialVelocity(V v) override { Write(&SpringFloat::SetInitialVelocity, v); }
    V CurrentValue() const override { return Read(&SpringFloat::CurrentValue); }
    void SetCurrentValue(V v) override { Write(&SpringFloat::SetCurrentValue, v); }
    V CurrentVelocity() const override { return Read(&SpringFloat::CurrentVelocity); }
    void SetCurrentVelocity(V v) override { Write(&SpringFloat::SetCurrentVelocity, v); }

    void Reset() override {
        for (auto& a : axes_)
            a.Reset();
    }
    void UpdateEndValue(V value, V velocity) override {
        for (int i = 0; i < N; ++i)
            axes_[i].UpdateEndValue(value[i], velocity[i]);
    }
    V Evaluate(float deltaTime) override {
        V out;
        for (int i = 0; i < N; ++i)
            out[i] = axes_[i].Evaluate(deltaTime);
        return out;
    }
    [[nodiscard]] const SpringFloat& Axis(int i) const { return axes_[i]; }

private:
    V Read(float (SpringFloat::*get)() const) const {
        V out;
        for (int i = 0; i < N; ++i)
            out[i] = (axes_[i].*get)();
        return out;
    }
    void Write(void (SpringFloat::*set)(float), V v) {
        for (int i = 0; i < N; ++i)
            (axes_[i].*set)(v[i]);
    }
    std::array<SpringFloat, N> axes_;
    float damping_ = 26, mass_ = 1, stiffness_ = 169;
};

using SpringVector2 = SpringVector<2>;
using SpringVector3 = SpringVector<3>;

} // namespace Tamsel
