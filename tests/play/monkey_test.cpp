// The monkey: random taps and swipes, mostly on what a finger can reach, from several levels, seeds and states of
// the outside services. The game neither logs an error nor leaves the player a minute with nothing to touch.
// tools/monkey_run.sh plays the same for hours.
#include "campaign.h"
#include "script.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

struct MonkeyRun {
    const char* name;
    int level;
    std::uint64_t seed;
    /// The services file's lines: how the outside world misbehaves.
    const char* services;
};

#ifdef PP_SANITIZED
constexpr int kMonkeySeconds = 30;
#else
constexpr int kMonkeySeconds = 60;
#endif

const MonkeyRun kRuns[] = {
    {"FirstLaunch", 0, 1, ""},
    {"AdsThatNeverFill", 12, 2, "no_fill: all\n"},
    {"AdsThatFailAsTheyShow", 33, 3, "display_failure: all\n"},
    {"NoNetwork", 61, 4, "offline: true\n"},
};

class Monkey : public ::testing::TestWithParam<MonkeyRun> {};

TEST_P(Monkey, TouchesAtRandomAndTheGameNeverLogsAnErrorNorLocksThePlayerOut) {
    const MonkeyRun& run = GetParam();
    const auto services =
        std::filesystem::temp_directory_path() / ("pinpolish_monkey_services_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(services) << run.services;
    playtest::HostOptions options;
    options.seed = run.seed;
    options.services = services;
    test::Campaign player(std::string("monkey_") + run.name, options);
    if (run.level > 0) player.StartAt(run.level);
    const auto launched = player.Launch();
    std::filesystem::remove(services);
    ASSERT_FALSE(launched) << *launched;
    std::ostringstream out;
    bool allowErrors = false;
    std::string reason;
    EXPECT_TRUE(playtest::RunLine(player.Host(), "monkey " + std::to_string(kMonkeySeconds), out, allowErrors, reason))
        << reason << " " << player.Where();
    EXPECT_EQ(engine::Log::ErrorCount(), 0) << player.Where();
}

INSTANTIATE_TEST_SUITE_P(Runs, Monkey, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
