/*
 * Drives the system that fits the physics step to the frame time, then checks the sampling of a
 * Bezier curve. The fixture hooks the fixed-step phase and records the step length in force at
 * each physics step. A test picks a mode, runs frames and compares the recorded or current step
 * with the expected one.
 */
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "tamsel/core/line_smooth.h"
#include "tamsel/core/physics_step.h"
#include "tamsel/fixture.h"

namespace {

using System = Tamsel::VariableFrameRatePhysicsSystem;
using engine::vec3;
using Tamsel::FixedDeltaTimeType;

class PhysicsStepTest : public tamsel_test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        hook = engine::World::Main().AddHook(engine::Phase::FixedStep, 0,
                                             [this] { steps.push_back(engine::Clock::Main().FixedDeltaTime()); });
    }
    void TearDown() override {
        // The hook captures this fixture, and the mode and time scale are shared by the whole
        // process, so all three are undone before the next test.
        engine::World::Main().RemoveHook(hook);
        System::ResetForTests();
        engine::Clock::Main().SetTimeScale(1);
        FrameworkTest::TearDown();
    }
    static float Step() { return engine::Clock::Main().FixedDeltaTime(); }
    int hook = 0;
    std::vector<float> steps;
};

TEST_F(PhysicsStepTest, WithoutThePresetTheStepStaysFixed) {
    System::Initialize();
    EXPECT_EQ(System::Type(), FixedDeltaTimeType::Fixed);
    // A frame of about 0.0222 s differs from 0.02, so a step that followed the frame would show in
    // the list.
    Frames(30, 1 / 45.f);
    for (float s : steps)
        EXPECT_EQ(s, 0.02f);
}

TEST_F(PhysicsStepTest, TheClampedStepEndsJustShortOfTheFrame) {
    System::Initialize();
    // 0.05 left is more than a default step, so the full 0.02 is used. 0.015 is less and loses
    // 0.000001, as does an exact 0.02. 0.000005 is too little to be worth a step and gives 0.02
    // again.
    const struct {
        float remaining, step;
    } cases[] = {{0.05f, 0.02f}, {0.015f, 0.014999f}, {0.02f, 0.019999f}, {0.000005f, 0.02f}};
    for (const auto& c : cases)
        EXPECT_NEAR(System::ClampedStep(c.remaining, 1), c.step, 1e-7f) << c.remaining;
    // Half speed halves the default step: 0.02 * 0.5 = 0.01.
    EXPECT_NEAR(System::ClampedStep(0.05f, 0.5f), 0.01f, 1e-7f);
}

TEST_F(PhysicsStepTest, SubStepsEndEachFrameAtItsTime) {
    System::Initialize();
    System::SetType(FixedDeltaTimeType::VariableWithSubStep);
    for (int i = 0; i < 10; ++i) {
        steps.clear();
        Frames(1, 0.05f);
        // 0.05 splits into 0.02 + 0.02 + 0.01, the last a hair short. Repeating this ten times
        // shows that the shortfall never grows into an extra or a missing step.
        ASSERT_EQ(steps.size(), 3u);
        EXPECT_FLOAT_EQ(steps[0], 0.02f);
        EXPECT_FLOAT_EQ(steps[1], 0.02f);
        EXPECT_NEAR(steps[2], 0.01f, 2e-6f);
        EXPECT_LT(engine::World::Main().PhysicsLag(), 1e-5);
    }
}

TEST_F(PhysicsStepTest, VariableStepsOncePerFrameAndFixedRestoresTheDefault) {
    System::Initialize();
    System::SetType(FixedDeltaTimeType::Variable);
    engine::Clock::Main().SetTimeScale(0.5f);
    Frames(5, 1 / 30.f);
    // A frame of 1/30 s at half speed holds 1/60 s of game time, covered by a single step.
    EXPECT_NEAR(Step(), 1 / 60.f, 1e-6f);
    EXPECT_EQ(steps.size(), 5u);
    System::SetType(FixedDeltaTimeType::Fixed);
    // The scale is still 0.5 here, so the default comes back as 0.01, not 0.02.
    EXPECT_FLOAT_EQ(Step(), 0.01f);
}

// A stopped clock must not stop the step at 0.
TEST_F(PhysicsStepTest, AStoppedClockKeepsTheStepAboveZero) {
    System::Initialize();
    engine::Clock::Main().SetTimeScale(0);
    for (auto type :
         {FixedDeltaTimeType::Variable, FixedDeltaTimeType::VariableWithSubStep, FixedDeltaTimeType::Fixed}) {
        System::SetType(type);
        Frames(3);
        EXPECT_GT(Step(), 0.001f) << static_cast<int>(type);
    }
    engine::Clock::Main().SetTimeScale(1);
    Frames(3);
    EXPECT_FLOAT_EQ(Step(), 0.02f);
}

TEST_F(PhysicsStepTest, AnEntrySwitchesTheModeAsItsScreenStarts) {
    System::Initialize();
    auto& entry = engine::World::Main().Create("entry").AddComponent<Tamsel::VariableFrameRateEntry>();
    entry.type = FixedDeltaTimeType::Variable;
    // The type was set after the component was added, so it must be read at the start, within this
    // frame.
    Frames(1);
    EXPECT_EQ(System::Type(), FixedDeltaTimeType::Variable);
}

TEST(BezierCurve, RunsFromStartToEndThroughItsControls) {
    Tamsel::LineRendererSmooth::BezierCurve curve{{vec3(0), vec3(0, 1, 0), vec3(1, 1, 0), vec3(1, 0, 0)}};
    // Parameters outside 0 to 1 are held at the ends.
    EXPECT_EQ(curve.GetSegment(-1), curve.StartPosition());
    EXPECT_EQ(curve.GetSegment(2), curve.EndPosition());
    // At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x = 3/8 + 1/8 = 0.5 and y = 3/8 + 3/8 =
    // 0.75.
    EXPECT_EQ(curve.GetSegment(0.5f), vec3(0.5f, 0.75f, 0));
    const auto points = curve.GetSegments(4);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points.front(), curve.StartPosition());
    // The four points begin at the start but stop before the end, so code that needs the end must
    // add it.
    EXPECT_NE(points.back(), curve.EndPosition());
    EXPECT_TRUE(curve.GetSegments(0).empty());
}

} // namespace
