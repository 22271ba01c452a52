#include "tamsel/tween/interpolator.h"

#include <gtest/gtest.h>

namespace {

using Tamsel::Ease;
using Tamsel::Interpolator;

// The framework's curve table at the points its tweens lean on (the strength curves at 0.5).
TEST(FrameworkCurves, KnownPoints) {
    const struct {
        Ease ease;
        float t, expected;
    } points[] = {
        {Ease::InExpo, 0, 0},           {Ease::OutExpo, 1, 1},   {Ease::InBack, 1, 1},
        {Ease::OutBack, 0, 0},          {Ease::InElastic, 1, 1}, {Ease::OutElastic, 0, 0},
        {Ease::Parabolic, 0.5f, 1},     {Ease::Sine, 1, 0},      {Ease::Anticipate, 4.f / 9, -32.f / 243},
        {Ease::Accelerate, 0.5f, .25f},
    };
    for (const auto& p : points)
        EXPECT_NEAR((Interpolator{p.ease, 0.5f}[p.t]), p.expected, 1e-5f) << static_cast<int>(p.ease);
}

} // namespace
