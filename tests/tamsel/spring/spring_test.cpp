/*
 * Tests the spring formula on its own first, then the components that apply it to a transform. The
 * plain tests advance a SpringFloat by hand, since Evaluate moves it on by the time passed in. The
 * component tests need the runtime and real frames: SpringTo sets a new target, Nudge adds a push,
 * and the transform is read after some frames. Nudgers are checked last, as callers of Nudge on a
 * spring they point to.
 */
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "tamsel/fixture.h"
#include "tamsel/spring/nudger.h"
#include "tamsel/spring/spring.h"
#include "tamsel/spring/spring_component.h"

#include <cmath>

namespace {

using engine::vec2;
using engine::vec3;
using Tamsel::SpringFloat;

constexpr float kFrame = 1 / 60.f;

TEST(Spring, DefaultSpringSettlesWithoutOvershoot) {
    // The values follow 1 - (1 + 13t) * e^(-13t), a critically damped spring. At t = 0.1 that is 1
    // - 2.3 * 0.2725 = 0.3732.
    const struct { float t, value; } cases[] = {{0.1f, 0.3732f}, {0.25f, 0.8352f}, {0.5f, 0.98872f}, {1.f, 0.99997f}};
    for (const auto& c : cases) {
        // Each case needs a new spring, because Evaluate would continue from where the last case
        // ended.
        SpringFloat s;
        s.UpdateEndValue(1, 0);
        EXPECT_NEAR(s.Evaluate(c.t), c.value, 5e-5f) << c.t;
    }
    SpringFloat s;
    s.UpdateEndValue(1, 0);
    for (int i = 0; i < 120; ++i)
        EXPECT_LE(s.Evaluate(kFrame), 1.f);
}

TEST(Spring, DampingChoosesBetweenOvershootAndCreep) {
    // With a rate of 13, critical damping is 2 * 13 = 26. Below that, 10 swings past the target;
    // above it, 60 creeps up slowly, and five seconds of frames let it arrive too.
    const struct {
        float damping;
        bool overshoots;
    } cases[] = {{10, true}, {26, false}, {60, false}};
    for (const auto& c : cases) {
        SpringFloat s;
        s.SetDamping(c.damping);
        s.UpdateEndValue(1, 0);
        float highest = 0;
        for (int i = 0; i < 300; ++i)
            highest = std::max(highest, s.Evaluate(kFrame));
        // The margin of 0.0001 keeps float rounding from counting as overshoot.
        EXPECT_EQ(highest > 1.0001f, c.overshoots) << c.damping;
        EXPECT_NEAR(s.CurrentValue(), 1, 0.01f) << c.damping;
    }
}

TEST(Spring, AnImpulseSwingsOutAndBack) {
    SpringFloat s;
    // Already at its target but moving at 20, the spring follows 20t * e^(-13t), which peaks at t
    // = 1/13.
    s.UpdateEndValue(0, 20);
    EXPECT_NEAR(s.Evaluate(1 / 13.f), 20 / 13.f * std::exp(-1.f), 1e-4f); // 0.566, the farthest point
    EXPECT_NEAR(s.Evaluate(1.5f), 0, 0.01f);
}

// The velocity is the value's own rate, so handing it on keeps the motion going the same way.
TEST(Spring, ANewTargetKeepsTheMotionsDirection) {
    const struct { float damping; } cases[] = {{10}, {26}, {60}};
    for (const auto& c : cases) {
        SpringFloat s;
        s.SetDamping(c.damping);
        s.UpdateEndValue(1, 0);
        const float before = s.Evaluate(0.05f);
        EXPECT_GT(s.CurrentVelocity(), 0) << c.damping;
        // Without a second argument the current velocity is kept. If it carried the wrong sign,
        // the value would first step backwards and the next check would fail.
        s.UpdateEndValue(2);
        EXPECT_GT(s.Evaluate(kFrame), before) << c.damping;
    }
}

class SpringComponentTest : public tamsel_test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Tamsel::Runtime::AutoInitialize();
        Frames(1);
    }
    template <class C> C& Make(vec3 at = vec3(0)) {
        auto& o = engine::World::Main().Create("sprung");
        o.transform().SetLocalPosition(at);
        return o.AddComponent<C>();
    }
    // The farthest x reached from the start.
    static float Swing(engine::Transform& t, int frames) {
        float far = 0;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            far = std::max(far, std::fabs(t.LocalPosition().x));
        }
        return far;
    }
};

TEST_F(SpringComponentTest, SpringToReachesTheTargetAndRests) {
    auto& c = Make<Tamsel::SpringLocalPosition3DComponent>();
    c.SpringTo(vec3(1, 2, 3));
    Frames(600);
    EXPECT_NEAR(glm::distance(c.transform().LocalPosition(), vec3(1, 2, 3)), 0, 1e-4f);
    // Exactly zero, not merely small: the spring comes to rest after its run instead of creeping
    // on.
    EXPECT_EQ(c.Spring().CurrentVelocity(), vec3(0));
}

TEST_F(SpringComponentTest, SpringToTheCurrentValueLeavesItAlone) {
    auto& c = Make<Tamsel::SpringLocalScaleComponent>();
    c.transform().SetLocalScale(vec3(2));
    // An unchanged count shows that a spring with no distance to cover starts no routine.
    const std::size_t running = engine::Routines::RunningCount();
    c.SpringTo(vec3(2));
    EXPECT_EQ(c.transform().LocalScale(), vec3(2));
    EXPECT_EQ(engine::Routines::RunningCount(), running);
}

TEST_F(SpringComponentTest, TheFlatComponentWritesZeroDepth) {
    auto& c = Make<Tamsel::SpringLocalPosition2DComponent>(vec3(0, 0, 5));
    c.SpringTo(vec2(1, 1));
    // No frame has run, so the depth of 5 is already overwritten within the SpringTo call.
    EXPECT_EQ(c.transform().LocalPosition().z, 0);
}

TEST_F(SpringComponentTest, ASecondNudgeAddsToTheSwing) {
    auto& once = Make<Tamsel::SpringLocalPosition3DComponent>();
    once.Nudge(vec3(20, 0, 0));
    const float single = Swing(once.transform(), 60);
    auto& twice = Make<Tamsel::SpringLocalPosition3DComponent>();
    twice.Nudge(vec3(20, 0, 0));
    Frames(1);
    twice.Nudge(vec3(20, 0, 0));
    // A swing half as large again shows that the second push adds to the motion still under way.
    EXPECT_GT(Swing(twice.transform(), 60), single * 1.5f);
    EXPECT_GT(twice.transform().LocalPosition().x, -0.01f); // it never swung back past its rest
}

TEST_F(SpringComponentTest, SpringToReplacesANudge) {
    auto& c = Make<Tamsel::SpringLocalPosition3DComponent>();
    c.Nudge(vec3(20, 0, 0));
    Frames(2);
    // The target has x = 0, so the sideways motion left from the nudge has to die out as well.
    c.SpringTo(vec3(0, 3, 0));
    Frames(600);
    EXPECT_NEAR(glm::distance(c.transform().LocalPosition(), vec3(0, 3, 0)), 0, 1e-4f);
}

TEST_F(SpringComponentTest, ASpringSwitchedOffMidSwingTakesNudgesAgain) {
    auto& c = Make<Tamsel::SpringLocalPosition3DComponent>();
    c.Nudge(vec3(20, 0, 0));
    Frames(2);
    // Switching off interrupts the running swing. If the component still believed that it was
    // swinging, the later nudge would add velocity that nothing applies.
    c.object().SetActive(false);
    c.object().SetActive(true);
    c.transform().SetLocalPosition(vec3(0));
    c.Nudge(vec3(20, 0, 0));
    // 0.4 lies safely below the 0.566 that a push of 20 reaches from rest.
    EXPECT_GT(Swing(c.transform(), 30), 0.4f);
}

TEST_F(SpringComponentTest, RotationSpringsTheRawAngles) {
    auto& c = Make<Tamsel::SpringRotationComponent>();
    c.transform().SetEulerAngles(vec3(0, 0, 350));
    // The raw numbers run from 350 down to 10, a way of 340 degrees, not the short 20 across zero.
    // After 6 frames the default curve is at 0.3732, which is about 350 - 127 = 223.
    c.SpringTo(vec3(0, 0, 10));
    Frames(6);
    const float z = c.transform().EulerAngles().z;
    EXPECT_TRUE(z > 10 && z < 340) << z; // on its way back through 180
    Frames(600);
    EXPECT_NEAR(Tamsel::AngleUtils::DeltaAngle(c.transform().EulerAngles().z, 10), 0, 0.1f);
}

TEST_F(SpringComponentTest, NudgersNudgeOnlyMatchingSpringsAndOnlyWhenAuto) {
    auto& spring = Make<Tamsel::SpringLocalPosition3DComponent>();
    auto& flat = spring.object().AddComponent<Tamsel::Vector2Nudger>();
    // A two-dimensional nudger on a three-dimensional spring does nothing, whether on its timer or
    // called directly.
    flat.nudgeable = &spring;
    flat.autoNudge = true;
    Frames(11 * 60); // past the longest interval
    flat.Nudge();
    EXPECT_EQ(spring.transform().LocalPosition(), vec3(0));

    auto& deep = spring.object().AddComponent<Tamsel::Vector3Nudger>();
    deep.nudgeable = &spring;
    deep.frequency = {3, 4};
    // autoNudge is left unset on this one, so 11 seconds pass without a push although its interval
    // is 3 to 4.
    Frames(11 * 60);
    EXPECT_EQ(spring.transform().LocalPosition(), vec3(0));
    deep.Nudge();
    // No frame lies between the call and this check, so Nudge itself already moves the transform.
    EXPECT_NE(spring.transform().LocalPosition(), vec3(0));
    EXPECT_GE(deep.NextInterval(), 3);
    EXPECT_LE(deep.NextInterval(), 4);
}

} // namespace
