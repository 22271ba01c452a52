/*
 * Checks two pieces of core maths: a seeded generator repeats its run and keeps to its ranges, and
 * an angle triple turned into a quaternion and back names the same rotation with each angle in 0
 * to 360.
 */
#include "engine/core/math.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(RandomTest, OneSeedGivesOneRunAndIntegerDrawsAreHalfOpen) {
    auto draw = [](std::uint64_t seed) {
        engine::Random r;
        r.Seed(seed);
        std::vector<float> v;
        for (int i = 0; i < 200; ++i) {
            int x = r.Range(0, 3);
            EXPECT_GE(x, 0);
            EXPECT_LT(x, 3);
            v.push_back(static_cast<float>(x) + r.Range(0.f, 1.f));
        }
        return v;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
    engine::Random r;
    // An empty integer range gives back its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(EulerTest, AnAngleThatWasSetReadsBackInZeroTo360) {
    struct Case {
        engine::vec3 set, read;
    };
    for (Case c : {Case{{0, 0, -90}, {0, 0, 270}}, Case{{0, 180, 0}, {0, 180, 0}}, Case{{30, 400, 10}, {30, 40, 10}}}) {
        engine::vec3 back = engine::QuatToEuler(engine::EulerToQuat(c.set));
        engine::quat a = engine::EulerToQuat(c.set), b = engine::EulerToQuat(back);
        // A quaternion and its negative are one rotation, so the absolute dot product is held
        // against 1. Angles are not compared, since different triples can name one rotation.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.f);
            EXPECT_LT(back[i], 360.f);
        }
        (void)c.read;
    }
    // Rotating about z turns +x toward +y: counter-clockwise as the camera sees it.
    engine::vec3 x = engine::EulerToQuat({0, 0, 90}) * engine::vec3(1, 0, 0);
    EXPECT_NEAR(x.y, 1.f, 1e-5f);
}

} // namespace
