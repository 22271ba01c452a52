/*
 * Checks coroutine waits by stepping frames of 0.1 and counting how many pass before a flag is
 * set, then checks weighted picking with fixed draws and with seeded sampling. The wait tests
 * share the main clock, whose time scale is put back after each one.
 */
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "tamsel/fixture.h"
#include "tamsel/util/routine.h"

#include <map>

namespace {

class RoutineTest : public tamsel_test::FrameworkTest {
protected:
    void TearDown() override {
        // The clock outlives the test, so a scale left at 0 would stall scaled waits in later
        // tests.
        engine::Clock::Main().SetTimeScale(1);
        FrameworkTest::TearDown();
    }
    /// Frames run until the wait ends, or -1 when it has not after `limit` frames.
    int FramesUntilDone(engine::Routine wait, int limit = 200) {
        auto& host = engine::World::Main().Create("host").AddComponent<engine::Component>();
        bool done = false;
        auto body = [](engine::Routine w, bool& flag) -> engine::Routine {
            // `w` is a by-value parameter so that it lives in the coroutine frame across the
            // suspension.
            co_await w;
            flag = true;
        };
        host.StartRoutine(body(std::move(wait), done));
        for (int frames = 0; frames <= limit; ++frames) {
            // Checked before stepping, so a wait that ends inside StartRoutine counts as 0.
            if (done) return frames;
            Frames(1, 0.1f);
        }
        return -1;
    }
};

TEST_F(RoutineTest, FrameWaitsCountTheFramesAfterTheyStart) {
    EXPECT_EQ(FramesUntilDone(Tamsel::Routine::WaitForFrames(3)), 3);
    EXPECT_EQ(FramesUntilDone(Tamsel::Routine::WaitForFrames(0)), 0);
    EXPECT_EQ(FramesUntilDone(Tamsel::Routine::WaitForFrames(-2)), 0);
    EXPECT_EQ(FramesUntilDone(Tamsel::Routine::WaitFor(0)), 0);
    // Elapsed time goes 0.1, 0.2, 0.3, first passing 0.25 on frame 3.
    EXPECT_EQ(FramesUntilDone(Tamsel::Routine::WaitFor(0.25f)), 3);
}

TEST_F(RoutineTest, ScaledWaitsHoldWhileTheGameIsStopped) {
    engine::Clock::Main().SetTimeScale(0);
    EXPECT_EQ(FramesUntilDone(Tamsel::Routine::WaitFor(0.25f), 20), -1);
    EXPECT_EQ(FramesUntilDone(Tamsel::Routine::WaitForUnscaled(0.25f)), 3);
}

TEST(MagicBagTest, DrawsLandByRunningSums) {
    const Tamsel::MagicBag bag(std::vector<float>{1, 1, 2});
    // Running sums are 1, 2, 4; a draw equal to a sum belongs to that sum's item, so 2 gives index
    // 1.
    const std::pair<float, int> draws[] = {{0, 0}, {0.99f, 0}, {1.5f, 1}, {2, 1}, {2.01f, 2}, {4, 2}};
    for (const auto& [draw, index] : draws)
        EXPECT_EQ(bag.Pick(draw), index) << draw;
    EXPECT_EQ(Tamsel::MagicBag(std::vector<float>{0, 1}).Pick(0), 0);
    // All four sums equal 1, and the expected match is index 1, not the first.
    EXPECT_EQ(Tamsel::MagicBag(std::vector<float>{1, 0, 0, 0}).Pick(1), 1);
    EXPECT_EQ(Tamsel::MagicBag(std::vector<float>{5}).Take(), 0);
    EXPECT_EQ(Tamsel::MagicBag(std::vector<float>{}).Take(), -1);
}

TEST(MagicBagTest, TakesInProportionToTheItemsWeights) {
    struct Prize {
        const char* name;
        int weight;
    };
    const std::vector<Prize> prizes{{"coins", 3}, {"lipstick", 1}, {"never", 0}};
    const Tamsel::MagicBag bag(prizes, [](const Prize& p) { return p.weight; });
    engine::Random::Main().Seed(9);
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i)
        ++counts[bag.Take()];
    // Weight 3 of 4 over 4000 takes gives 3000; the tolerance exceeds five standard deviations
    // (about 27 each).
    EXPECT_NEAR(counts[0], 3000, 150);
    EXPECT_NEAR(counts[1], 1000, 150);
    EXPECT_EQ(counts[2], 0);
    EXPECT_EQ(Tamsel::IntRange(5, 2).start, 5);
}

} // namespace
