/*
 * Computes a damped spring's value and velocity in closed form. Evaluate works both out anew from
 * start, end, initial velocity and total elapsed time, not from the previous frame's result.
 * UpdateEndValue restarts that clock from the latest value, so the results Evaluate stores are the
 * link between one run and the next.
 */
#include "tamsel/spring/spring.h"

#include <cmath>

namespace Tamsel {
namespace {

float Exp(double x) { return static_cast<float>(std::exp(x)); }
float Cos(double x) { return static_cast<float>(std::cos(x)); }
float Sin(double x) { return static_cast<float>(std::sin(x)); }

} // namespace

void SpringFloat::Reset() {
    duration = 0;
    current_ = 0;
    currentVelocity_ = 0;
    initialVelocity_ = 0;
}

void SpringFloat::UpdateEndValue(float value, float velocity) {
    start_ = current_;
    end_ = value;
    initialVelocity_ = velocity;
    duration = 0;
}

// x is the displacement end - value and r its rate of change; the value moves at -r.
float SpringFloat::Evaluate(float deltaTime) {
    duration += deltaTime;
    const float t = duration;
    const float zeta = damping_ / (2 * std::sqrt(mass_ * stiffness_));
    const float w0 = std::sqrt(stiffness_ / mass_);
    const float d = zeta * w0;
    const float x0 = end_ - start_;
    const float u = initialVelocity_;
    float x = 0, r = 0;
    if (zeta < 1) {
        const float w = w0 * std::sqrt(1 - zeta * zeta);
        const float c = (d * x0 - u) / w;
        const float e = Exp(-d * t), cs = Cos(w * t), sn = Sin(w * t);
        x = e * (x0 * cs + c * sn);
        r = -e * ((d * x0 - w * c) * cs + (w * x0 + d * c) * sn);
    } else if (zeta > 1) {
        const float w = w0 * std::sqrt(zeta * zeta - 1);
        const float c = (-u - (w - d) * x0) / (-2 * w);
        const float e1 = Exp((-d - w) * t), e2 = Exp((w - d) * t);
        x = c * e1 + (x0 - c) * e2;
        r = (-d - w) * c * e1 + (w - d) * (x0 - c) * e2;
    } else {
        // Taken when zeta comes out as exactly 1, as with the defaults: 26 / (2 * 13). Going from
        // 0 to 1 without initial velocity, t = 0.1 gives e = 0.273 and x = 2.3 * 0.273 = 0.627, so
        // the value is 0.373.
        const float e = Exp(-w0 * t);
        x = (x0 + t * (w0 * x0 - u)) * e;
        r = -(w0 * w0 * t * x0 + u * (1 - w0 * t)) * e;
    }
    current_ = end_ - x;
    currentVelocity_ = -r;
    return current_;
}

} // namespace Tamsel
