/*
 * Checks easing curves against values that can be worked out by hand, then two properties of
 * shape: how far OutBack overshoots, and how deep a bounce dips between touches.
 */
#include "engine/animation/ease.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;
using engine::ease::Evaluate;

struct Point {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, CurvesHitTheirKnownPoints) {
    // InQuad at 0.5 is 0.5 squared, and OutQuad is 1 minus that. Parabolic and Sine peak halfway
    // and return to 0. The Anticipate row agrees with t*t*(3t - 2) at its lowest point: 16/81 *
    // -2/3 = -32/243. The last two rows expect t back unchanged.
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Accelerate, 0.5f, 0.25f},
        {Ease::Decelerate, 0.5f, 0.75f},
        {Ease::InExpo, 0, 0},
        {Ease::OutExpo, 1, 1},
        {Ease::InBack, 1, 1},
        {Ease::OutBack, 0, 0},
        {Ease::InOutExpo, 1, 1},
        {Ease::InElastic, 0, 0},
        {Ease::OutElastic, 1, 1},
        {Ease::Parabolic, 0.5f, 1},
        {Ease::Parabolic, 1, 0},
        {Ease::Sine, 0.5f, 1},
        {Ease::Sine, 1, 0},
        {Ease::OutBounce, 1, 1},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::Anticipate, 4.f / 9, -32.f / 243},
        {static_cast<Ease>(40), 0.7f, 0.7f},
        {Ease::CustomCurve, 0.7f, 0.7f},
    };
    for (const Point& p : points)
        EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5f) << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(Ease, OutBackOvershootsBeforeSettling) {
    float peak = 0;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.f));
    // The true peak may fall between two of the 101 samples, hence the wider tolerance.
    EXPECT_NEAR(peak, 1.1f, 0.002f);
}

TEST(Ease, BounceDipsThreeTimesAtHalfStrength) {
    // Restitution 0.5: the bounces come back down to 1 - r^2, 1 - r^4 and 1 - r^6 between touches of 1.
    const float l = 2.75f;
    EXPECT_NEAR(engine::ease::Bounce(1 / l, 0.5f), 1, 1e-5f);
    // Halfway between the touches at 1/l and 2/l: 1 - 0.5^2 = 0.75. The next two points are the
    // middles of the shorter bounces.
    EXPECT_NEAR(engine::ease::Bounce(1.5f / l, 0.5f), 0.75f, 1e-5f);
    EXPECT_NEAR(engine::ease::Bounce(2.25f / l, 0.5f), 0.9375f, 1e-5f);
    EXPECT_NEAR(engine::ease::Bounce(2.625f / l, 0.5f), 0.984375f, 1e-5f);
    EXPECT_NEAR(engine::ease::Bounce(1, 0.5f), 1, 1e-5f);
}

} // namespace
