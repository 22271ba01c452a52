/*
 * Checks how an ease turns into a function of start, end and time, and how typed interpolators
 * apply that function to ints, vectors, Euler angles and quaternions. Functions from
 * Interpolator::Get are handed to Evaluate, so the curve and the type's own rule meet in one
 * result.
 */
#include "tamsel/tween/interpolator.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel;

TEST(Interpolators, EaseFunctionsSpanTheirValues) {
    EXPECT_FLOAT_EQ(Interpolator::Get(Ease::Accelerate)(0, 10, 0.5f), 2.5f);
    EXPECT_FLOAT_EQ(Interpolator::Get(Ease::Decelerate)(0, 10, 0.5f), 7.5f);
    EXPECT_FLOAT_EQ(Interpolator::Get(EaseCustomCurve)(0, 10, 0.3f), 3);
    // An ease number outside the known set falls back to linear in Get, while indexing an
    // Interpolator with one throws, as checked below.
    EXPECT_FLOAT_EQ(Interpolator::Get(static_cast<Ease>(40))(0, 10, 0.3f), 3);
    EXPECT_FLOAT_EQ(Interpolator::Get(Ease::Parabolic)(2, 6, 1), 2);
    const auto linear = Interpolator::Get(Ease::Linear);
    // The 9.9 is cut toward zero, not rounded; the negative case would give -10 with a floor.
    EXPECT_EQ(SharedInterpolator<int>().Evaluate(0, 10, 0.99f, linear), 9);
    EXPECT_EQ(SharedInterpolator<int>().Evaluate(0, -10, 0.99f, linear), -9);
    EXPECT_EQ(SharedInterpolator<engine::vec4>().Evaluate({1, 2, 3, 4}, {5, 6, 7, 8}, 0.5f, linear),
              engine::vec4(3, 4, 5, 6));
    EXPECT_THROW((void)SharedInterpolator<float>().Evaluate(0, 1, 0.5f, {}), std::invalid_argument);
    EXPECT_THROW((void)(Interpolator{static_cast<Ease>(50)}[0.5f]), std::out_of_range);
}

TEST(Interpolators, AnglesWrapAndTakeTheShortWay) {
    const struct { float in, out; } clamps[] = {{360, 0}, {-10, 350}, {725, 5}, {0, 0}};
    for (const auto& c : clamps)
        EXPECT_FLOAT_EQ(AngleUtils::Clamp360(c.in), c.out) << c.in;
    EXPECT_FLOAT_EQ(AngleUtils::DeltaAngle(10, 190), 180);
    EXPECT_FLOAT_EQ(AngleUtils::DeltaAngle(190, 10), 180);
    // 370 and 20 lie 10 degrees apart once wrapped, so Fast answers 370 + 10.
    EXPECT_FLOAT_EQ(AngleUtils::GetDestinationAngle(370, 20, RotationMode::Fast), 380);
    EXPECT_FLOAT_EQ(AngleUtils::GetDestinationAngle(370, 20, RotationMode::Beyond360), 20);
    const Vector3RotationInterpolator fast(RotationMode::Fast), raw(RotationMode::Beyond360);
    const auto linear = Interpolator::Get(Ease::Linear);
    EXPECT_FLOAT_EQ(fast.Evaluate({0, 0, 350}, {0, 0, 10}, 1, linear).z, 370);
    EXPECT_FLOAT_EQ(raw.Evaluate({0, 0, 350}, {0, 0, 10}, 0.5f, linear).z, 180);
}

TEST(Interpolators, QuaternionsStopAtTheirEndsUnderOvershoot) {
    const engine::quat a(1, 0, 0, 0), b = engine::EulerToQuat({0, 0, 90});
    const auto back = Interpolator::Get(Ease::OutBack);
    // OutBack is already past 1 at 0.6.
    const engine::quat mid = SharedInterpolator<engine::quat>().Evaluate(a, b, 0.6f, back);
    EXPECT_NEAR(std::abs(glm::dot(mid, b)), 1, 1e-5f); // clamped at the end rotation
}

} // namespace
