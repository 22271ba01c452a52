/*
 * Drives a coroutine through world frames to pin down when a component's routine runs, waits and
 * ends. The walker notes a step on each side of a wait, so its list shows how far the body has
 * got, while the handle tells whether it still runs.
 */
#include "engine/core/routine.h"
#include "engine/fixture.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace {

using RoutineTest = test::EngineTest;

class Walker : public engine::Component {
public:
    std::vector<std::string> steps;
    engine::Routine Walk() {
        steps.push_back("start");
        co_await engine::NextFrame();
        steps.push_back("frame");
        co_await engine::Seconds(0.1f);
        steps.push_back("seconds");
        co_await Inner();
        steps.push_back("after inner");
    }
    engine::Routine Inner() {
        steps.push_back("inner");
        co_await engine::NextFrame();
        steps.push_back("inner done");
    }
};

TEST_F(RoutineTest, RunsToItsFirstWaitInsideTheStartCall) {
    auto& w = engine::World::Main().Create("w").AddComponent<Walker>();
    auto h = w.StartRoutine(w.Walk());
    EXPECT_EQ(w.steps, std::vector<std::string>{"start"});
    EXPECT_TRUE(h.IsRunning());
    Frames(1);
    EXPECT_EQ(w.steps.back(), "frame");
    Frames(6); // 0.1 s at 60 frames a second
    // The end of the timed wait carries straight on into Inner, up to its own wait, all within one
    // frame.
    EXPECT_EQ(w.steps.back(), "inner");
    Frames(1);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"start", "frame", "seconds", "inner", "inner done", "after inner"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, DeactivationEndsRoutinesAndDestructionFreesThem) {
    auto& a = engine::World::Main().Create("a").AddComponent<Walker>();
    auto ha = a.StartRoutine(a.Walk());
    a.object().SetActive(false);
    EXPECT_FALSE(ha.IsRunning());
    a.object().SetActive(true);
    Frames(2);
    // Deactivation ends the routine for good: active again and two frames on, "frame" is still not
    // noted.
    EXPECT_EQ(a.steps, std::vector<std::string>{"start"});

    auto& b = engine::World::Main().Create("b").AddComponent<Walker>();
    auto hb = b.StartRoutine(b.Walk());
    b.object().Destroy();
    Frames(1);
    EXPECT_FALSE(hb.IsRunning());
    EXPECT_EQ(engine::Routines::RunningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
    auto& a = engine::World::Main().Create("a").AddComponent<Walker>();
    a.object().SetActive(false);
    // Calling Walk() only makes the coroutine. Its body has not begun when the start is turned
    // down, so not even "start" is noted.
    EXPECT_FALSE(a.StartRoutine(a.Walk()).IsRunning());
    EXPECT_TRUE(a.steps.empty());
}

} // namespace
