/*
 * Injects finger presses, moves and lifts, runs a frame, and checks which events come out and in
 * what order. The fixture subscribes to the three finger events and turns each into a short entry
 * such as "down0", keeping the last finger heard for closer checks.
 */
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/support/test_screen.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using engine::vec2;

namespace {

// The input system is static, so a test would inherit what the one before left in it. It is
// therefore reset both before and after each test, along with the multi-touch switch.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetCounts();
        engine::Input::Reset();
        engine::Input::SetMultiTouch(false);
        screen.emplace(vec2(1080, 1920));
        engine::Input::fingerDown.Subscribe(owner, [this](const engine::Finger& f) { Note("down", f); });
        engine::Input::fingerUpdate.Subscribe(owner, [this](const engine::Finger& f) { Note("update", f); });
        engine::Input::fingerUp.Subscribe(owner, [this](const engine::Finger& f) { Note("up", f); });
    }
    void TearDown() override {
        // The callbacks hold a pointer to this fixture, so they must not outlive it.
        engine::Input::fingerDown.UnsubscribeAll(owner);
        engine::Input::fingerUpdate.UnsubscribeAll(owner);
        engine::Input::fingerUp.UnsubscribeAll(owner);
        engine::Input::SetInterfaceTest({});
        engine::Input::SetMultiTouch(false);
        engine::Input::Reset();
        engine::World::Main().Clear();
        screen.reset();
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
    void Note(const char* what, const engine::Finger& f) {
        log.push_back(std::string(what) + std::to_string(f.index));
        // Kept as a copy, because the tests read it after the event has returned.
        last = f;
    }
    void Frame() { engine::World::Main().Frame(1.f / 60); }

    struct Owner : engine::Tracked {
    } owner;
    std::optional<test_support::TestScreen> screen;
    std::vector<std::string> log;
    engine::Finger last;
};

TEST_F(InputTest, AnInjectedFingerGoesDownMovesEveryFrameAndLifts) {
    engine::Input::Press(0, {100, 200});
    Frame();
    engine::Input::Move(0, {130, 260});
    Frame();
    // The delta covers one frame: 130 - 100 = 30 and 260 - 200 = 60. The start position stays
    // where the finger landed.
    EXPECT_EQ(last.ScreenDelta(), vec2(30, 60));
    EXPECT_EQ(last.startScreenPosition, vec2(100, 200));
    Frame();
    EXPECT_EQ(last.ScreenDelta(), vec2(0));
    engine::Input::Release(0);
    Frame();
    // The frame of the press gives both a down and an update, a held finger updates even when it
    // rests, and the frame of the lift gives no update.
    EXPECT_EQ(log, (std::vector<std::string>{"down0", "update0", "update0", "update0", "up0"}));
    EXPECT_FALSE(engine::Input::AnyFingerDown());
}

// Without multi-touch, fingers that land in the same frame all go down; one that lands while an earlier one is held
// waits until that lifts. With it, every finger counts.
TEST_F(InputTest, FingersLandingTogetherAllCountAndALaterOneOnlyWithMultiTouch) {
    engine::Input::Press(0, {10, 10});
    engine::Input::Press(1, {20, 20});
    engine::Input::Press(2, {30, 30});
    Frame();
    EXPECT_EQ(engine::Input::Fingers().size(), 3u);
    // All the downs are heard before the first update.
    EXPECT_EQ(log, (std::vector<std::string>{"down0", "down1", "down2", "update0", "update1", "update2"}));
    log.clear();
    engine::Input::Press(3, {40, 40});
    engine::Input::Release(1);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"up1", "update0", "update2"})) << "two earlier fingers are still held";
    log.clear();
    engine::Input::Release(0);
    engine::Input::Release(2);
    engine::Input::Press(3, {40, 40});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"up0", "up2", "down3", "update3"})) << "the earlier ones have lifted";
    engine::Input::SetMultiTouch(true);
    engine::Input::Press(4, {50, 50});
    Frame();
    // Finger 3 is still held from before, so 4 makes two.
    EXPECT_EQ(engine::Input::Fingers().size(), 2u);
}

TEST_F(InputTest, TheInterfaceTestMarksFingersThatStartOverIt) {
    engine::Input::SetInterfaceTest([](vec2 p) { return p.y > 1500; });
    engine::Input::Press(0, {500, 1700});
    Frame();
    EXPECT_TRUE(last.startedOverInterface);
    engine::Input::Release(0);
    // Lifting and pressing the same index within one frame counts as a new touch, so the mark is
    // worked out afresh: 100 is not above 1500.
    engine::Input::Press(0, {500, 100});
    Frame();
    EXPECT_FALSE(last.startedOverInterface);
}

} // namespace
