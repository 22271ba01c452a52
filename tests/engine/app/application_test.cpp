#include "engine/app/application.h"
#include "engine/support/temp_folder.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

using engine::Application;

TEST(ApplicationSignals, SigtermAsksForAQuitAtTheNextPump) {
    Application::Reset();
    Application::Install();
    std::raise(SIGTERM);
    EXPECT_FALSE(Application::QuitRequested());
    Application::PumpEvents();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_FALSE(Application::Focused());
    EXPECT_TRUE(Application::Paused());
    Application::Reset();
    EXPECT_EQ(alarm(0), 0u) << "the deadline outlived the reset";
}

// Run in a fresh copy of the test program by the test below: a loop that never comes back to PumpEvents.
TEST(ApplicationSignals, StuckLoop) {
    if (!std::getenv("PP_TEST_STUCK_LOOP")) GTEST_SKIP() << "runs only inside the test below";
    Application::Install();
    std::raise(SIGTERM);
    std::this_thread::sleep_for(std::chrono::seconds(20));
}

TEST(ApplicationSignals, AProgramStuckInAFrameStillEndsAfterASignal) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(test_support::RunSelf("ApplicationSignals.StuckLoop", "PP_TEST_STUCK_LOOP", "1"), -1)
        << "the stuck program ended on its own instead of being ended";
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15));
}

} // namespace
