/*
 * Tests the scalar, angle, vector, smoothing and random helpers of Tamsel::C. Scalar rules sit in
 * one table of computed and expected values, while helpers with output parameters or state carried
 * between calls have tests of their own. Smoothing takes an explicit time step, which lets the
 * tests compare different frame lengths without waiting. Tests that draw random numbers seed the
 * shared generator first, so a failure can be repeated.
 */
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "tamsel/util/c_math.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

namespace C = Tamsel::C;
using engine::vec2;
using engine::vec3;

// One row of the table below. The value is computed while the table is built, so the loop only
// compares, and the text names the rule that broke.
struct Scalar {
    const char* what;
    float got, want;
};

TEST(CMath, ScalarRules) {
    // In both lists the value looked up, 5 or -5, lies exactly halfway, so only the tie rule
    // decides the result.
    const float values[] = {4, 6};
    const float negatives[] = {-4, -6};
    // The last argument of StepSnap counts positions, not gaps: three positions from 0 to 10 lie 5
    // apart, so 4 goes to 5. LerpRate is the share of the distance still left, (1 - rate) raised
    // to the number of sixtieths of a second: a rate of 0.1 leaves 0.9 after one frame and 0.81
    // after two. ClampAngle shifts by a single turn before clamping, so 725 becomes 365 and is
    // then cut to 360. From rest, the spring's velocity is (2 * pi * frequency) squared * distance
    // * time, or 39.478 * 0.1.
    const Scalar cases[] = {
        {"snap to the middle step", C::StepSnap(0, 10, 4, 3), 5},
        {"a half step rounds to even, down", C::StepSnap(0, 10, 2.5f, 3), 0},
        {"a half step rounds to even, up", C::StepSnap(0, 10, 7.5f, 3), 10},
        {"repeat brings negatives up", static_cast<float>(C::Repeat(-1, 5)), 4},
        {"repeat wraps", static_cast<float>(C::Repeat(12, 5)), 2},
        {"repeat over nothing", static_cast<float>(C::Repeat(3, 0)), 0},
        {"ping-pong on the way back", C::PingPong(1.5f, 1), 0.5f},
        {"ping-pong on the way out", C::PingPong(0.25f, 1), 0.25f},
        {"ping-pong second trip", C::PingPong(2.25f, 1), 0.25f},
        {"bell top", C::GetNormalizedBellHeight(2, 0.5f), 2},
        {"bell foot", C::GetNormalizedBellHeight(2, 1), 0},
        {"one decimal", C::RoundToDecimal(3.14159f, 1), 3.1f},
        {"two decimals scale by a hundred", C::RoundToDecimal(3.14159f, 2), 3.14f},
        {"nearest half rounds up", C::RoundToNearestHalf(1.3f), 1.5f},
        {"nearest half rounds down", C::RoundToNearestHalf(1.2f), 1.0f},
        {"nearest half of a negative", C::RoundToNearestHalf(-1.3f), -1.5f},
        {"a tie goes to the larger", C::RoundToClosest(5, values), 6},
        {"or to the smaller when asked", C::RoundToClosest(5, values, true), 4},
        {"a negative tie keeps the earlier", C::RoundToClosest(-5, negatives, true), -4},
        {"no values", C::RoundToClosest(5, {}), 0},
        {"approach stops at the target", C::Approach(9, 10, 3), 10},
        {"approach from above", C::Approach(10, 0, 3), 7},
        {"one turn added below -360", C::ClampAngle(-370, -360, 360), -10},
        {"only one turn taken off", C::ClampAngle(725, 0, 360), 360},
        {"clamp only the minimum", C::Clamp(12, 0, 10, true, false), 12},
        {"lerp rate of a frame", C::LerpRate(0.1f, 1 / 60.f), 0.9f},
        {"lerp rate of two frames", C::LerpRate(0.1f, 1 / 30.f), 0.81f},
        {"a rate of 1 jumps", C::LerpRate(1, 0.5f), 0},
        {"a negative rate stays", C::LerpRate(-1, 0.5f), 1},
        {"lerp of a frame", C::Lerp(0, 10, 0.1f, 1 / 60.f), 1},
        {"no time, no move", C::Lerp(3, 10, 1, 0), 3},
        {"spring velocity", C::SpringVelocity(0, 1, 0, 0.5f, 1, 0.1f), 3.9478418f},
    };
    for (const Scalar& c : cases)
        EXPECT_NEAR(c.got, c.want, 1e-5f) << c.what;
    // The range from 2 to 2 has no width, so the result is infinite and its sign tells on which
    // side of 2 the value lies.
    EXPECT_EQ(C::InverseLerpUnclamped(2, 2, 3), std::numeric_limits<float>::infinity());
    EXPECT_EQ(C::InverseLerpUnclamped(2, 2, 1), -std::numeric_limits<float>::infinity());
}

TEST(CMath, IdealCountKeepsTheDefaultOnlyWhenItFits) {
    struct Case {
        int defaultCount;
        int count;
        float size;
        bool kept;
    };
    // A length of 100 cut into 5 gives 20, which lies between 10 and 30, so the default stays. Two
    // parts would be 50 each and twelve only 8.33, so those counts are replaced and the call
    // returns false.
    for (const Case& c : {Case{5, 5, 20, true}, Case{2, 3, 33.333332f, false}, Case{12, 10, 10, false}}) {
        // Count and size are filled in by the call whether or not the default is kept.
        int count = 0;
        float size = 0;
        EXPECT_EQ(C::CalculateIdealCount(100, 10, 30, c.defaultCount, count, size), c.kept) << c.defaultCount;
        EXPECT_EQ(count, c.count);
        EXPECT_FLOAT_EQ(size, c.size);
    }
}

TEST(CMath, ChanceOfNothingNeverComesAndOfEverythingAlwaysDoes) {
    // The seed makes the number of hits the same on each run. The allowed deviation of 100 is more
    // than four standard deviations for 2000 even draws, so another generator should pass as well.
    engine::Random::Main().Seed(7);
    int zero = 0, all = 0, half = 0;
    for (int i = 0; i < 2000; ++i) {
        zero += C::Chance(0);
        all += C::Chance(100);
        half += C::Chance(50);
    }
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(all, 2000);
    EXPECT_NEAR(half, 1000, 100);
}

TEST(CMath, AnglesTurnCounterClockwise) {
    // The angle runs counter-clockwise from the second vector to the first, within a full turn.
    // Swapping the arguments therefore gives 90 instead of -270 or 270 again.
    EXPECT_NEAR(C::AngleBetween({1, 0}, {0, 1}), 270, 1e-4f);
    EXPECT_NEAR(C::AngleBetween({0, 1}, {1, 0}), 90, 1e-4f);
    // A vector without length has no direction, and the result is 0 rather than NaN.
    EXPECT_EQ(C::AngleBetween({0, 0}, {1, 0}), 0);
    // The offset from the pivot, (1, 0), turns to (0, 1) and is added back to give (1, 1). The
    // rotation is about the z axis, so z can be compared exactly.
    const vec3 turned = C::RotatePointAroundPivot({2, 0, 5}, {1, 0, 5}, 90.f);
    EXPECT_NEAR(turned.x, 1, 1e-5f);
    EXPECT_NEAR(turned.y, 1, 1e-5f);
    EXPECT_EQ(turned.z, 0);
    EXPECT_EQ(C::RotateVector2({1, 0}, 0), vec2(1, 0));
    const vec2 quarter = C::RotateDeg({1, 0}, 90);
    EXPECT_NEAR(quarter.x, 0, 1e-6f);
    EXPECT_NEAR(quarter.y, 1, 1e-6f);
    // The two angles add up to 90, which points along x; an angle of 0 would point along z.
    const vec3 east = C::DirectionFromAngle(45, 45);
    EXPECT_NEAR(east.x, 1, 1e-6f);
    EXPECT_NEAR(east.z, 0, 1e-6f);
    EXPECT_NEAR(C::GetAngleDeg({0, 2}), 90, 1e-4f);
}

TEST(CMath, ProjectionStaysOnTheSegment) {
    // The foot of the perpendicular would be at x = 5, past the end of the segment, so the end
    // point is returned.
    EXPECT_EQ(C::ProjectPointOnLine({5, 1, 0}, {0, 0, 0}, {2, 0, 0}), vec3(2, 0, 0));
    EXPECT_EQ(C::ProjectPointOnLine({1, 1, 0}, {0, 0, 0}, {2, 0, 0}), vec3(1, 0, 0));
    // Start and end coincide, so there is no direction to divide by and the point itself comes
    // back.
    EXPECT_EQ(C::ProjectPointOnLine({5, 1, 0}, {3, 3, 3}, {3, 3, 3}), vec3(3, 3, 3));
    EXPECT_FLOAT_EQ(C::DistanceBetweenPointAndLine({1, 2, 0}, {0, 0, 0}, {2, 0, 0}), 2);
}

TEST(CMath, VectorsRoundHalvesToEven) {
    // Both halves go to the nearest even number, 2.5 down and 3.5 up. Rounding halves away from
    // zero would give 3 and 4.
    EXPECT_EQ(C::Rounded(vec2(2.5f, 3.5f)), glm::ivec2(2, 4));
    EXPECT_EQ(C::Floored(vec3(-0.5f, 1.5f, 2)), glm::ivec3(-1, 1, 2));
    EXPECT_EQ(C::Ceiled(vec2(-0.5f, 1.2f)), glm::ivec2(0, 2));
    EXPECT_EQ(C::RoundVector3({-2.5f, 0.5f, 1.5f}), vec3(-2, 0, 2));
    EXPECT_EQ(C::Divide(vec2(1, 6), vec2(4, 3)), vec2(0.25f, 2));
    // The scale is applied before the translation, which therefore stays (1, 2, 3). In the other
    // order it would be stretched to (2, 6, 12).
    const engine::mat4 m = glm::scale(glm::translate(engine::mat4(1), vec3(1, 2, 3)), vec3(2, 3, 4));
    EXPECT_EQ(C::Position(m), vec3(1, 2, 3));
    EXPECT_EQ(C::Scale(m), vec3(2, 3, 4));
}

TEST(CMath, TwoSmallStepsSmoothAsFarAsOneBigOne) {
    // Two frames at a rate of 0.2 go from 0 to 2 and then to 3.6. One step of double length covers
    // 1 - 0.8 * 0.8 = 0.36 of the way, which is also 3.6.
    const vec3 twice = C::Lerp(C::Lerp(vec3(0), vec3(10), 0.2f, 1 / 60.f), vec3(10), 0.2f, 1 / 60.f);
    const vec3 once = C::Lerp(vec3(0), vec3(10), 0.2f, 1 / 30.f);
    EXPECT_NEAR(twice.x, once.x, 1e-4f);
    const Tamsel::Color32 half =
        C::Lerp(Tamsel::Color32{0, 0, 0, 255}, Tamsel::Color32{255, 255, 255, 255}, 0.5f, 1 / 60.f);
    // Halfway between 0 and 255 is 127.5, and the colour channel drops the fraction.
    EXPECT_EQ(half, (Tamsel::Color32{127, 127, 127, 255}));
    EXPECT_EQ(C::Lerp(engine::quat(1, 0, 0, 0), engine::quat(0, 0, 1, 0), 1, 0.1f), engine::quat(0, 0, 1, 0));
}

TEST(CMath, ASpringSettlesOnItsTarget) {
    engine::Clock::Main().BeginFrame(1 / 60.f);
    // Value and velocity are passed by reference and carry the motion from call to call, so each
    // spring needs a velocity of its own that is kept between steps.
    float value = 0, velocity = 0;
    vec2 v2(0), vel2(0);
    // 600 steps of a sixtieth are ten simulated seconds, enough for the swing to die down to the
    // tolerance below.
    for (int i = 0; i < 600; ++i) {
        C::Spring(value, 1, velocity, 0.5f, 2, 1, 1 / 60.f);
        C::Spring(v2, vec2(1, -1), vel2, 0.5f, 2, 1, 1 / 60.f);
    }
    EXPECT_NEAR(value, 1, 1e-3f);
    EXPECT_NEAR(v2.x, 1, 1e-3f);
    EXPECT_NEAR(v2.y, -1, 1e-3f);
}

TEST(CMath, RandomPointsLieOnTheirShapes) {
    engine::Random::Main().Seed(3);
    for (int i = 0; i < 20; ++i) {
        EXPECT_NEAR(glm::length(C::RandomPointOnCircle(2)), 2, 1e-4f);
        EXPECT_NEAR(glm::length(C::RandomPointOnSphere(3)), 3, 1e-4f);
        // Each component has its own range, one of them below zero, so mixed-up components would
        // show.
        const vec3 p = C::RandomVector3({0, 5, -1}, {1, 6, 0});
        EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 5 && p.y <= 6 && p.z >= -1 && p.z <= 0);
    }
}

} // namespace
