// Killed (SIGKILL) at any moment of buying, claiming and winning, the game leaves a profile that opens, whose
// store is whole, and whose coins agree with what was earned and spent: every coin that bought goods was taken in
// the same saved frame as the goods were granted, and every coin a claim or a win paid was counted as it came.
// tools/kill_run.sh kills it two hundred times.
#include "campaign.h"
#include "engine/storage/preferences.h"
#include "engine/storage/profile.h"
#include "engine/support/temp_folder.h"
#include "script.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

/// The play: from a level past the shop's unlock, with coins to spend, two levels won through their screens
/// (with their gifts claimed), random buys in the shop, then the monkey, buying and claiming what it can.
constexpr int kFirstLevel = 12;
constexpr int kLastLevel = 13;
constexpr int kCoins = 20000;
/// How often the play tries a button before it goes on, and how many random buys it makes in the shop.
constexpr int kTries = 40;
constexpr int kRandomBuys = 3;
#ifdef PP_SANITIZED
constexpr int kMonkeySeconds = 10;
constexpr int kKills = 2;
#else
constexpr int kMonkeySeconds = 40;
constexpr int kKills = 6;
#endif

/// The play itself, in a process of its own on the profile that PP_KILL_CHILD names.
[[noreturn]] void PlayAsChild(const fs::path& profile) {
    playtest::HostOptions options;
    options.seed = 7;
    test::Campaign player(profile, options, {});
    player.StartAt(kFirstLevel);
    player.Host().SetPreference("CURRENCY_TOTAL", std::to_string(kCoins));
    if (player.Launch()) ::_exit(2);
    test_support::SignalReady();
    if (player.PlayThrough(kLastLevel)) ::_exit(3);
    // Home, then the shop's random buy a few times, then whatever the monkey buys, claims and wins.
    playtest::GameHost& host = player.Host();
    const auto seconds = [&host](float s) { host.RunFrames(static_cast<int>(s * playtest::kFramesPerSecond)); };
    // Tap on through the win screen, home from the next level and past home's offers, into the shop.
    for (int tries = 0; tries < kTries && !host.TapTarget("button", "Shop"); ++tries) {
        for (const char* way : {"Continue", "Home", "Close"})
            if (host.TapTarget("button", way)) break;
        seconds(0.5f);
    }
    seconds(1);
    for (int buy = 0; buy < kRandomBuys; ++buy) {
        host.TapTarget("button", "Buy");
        seconds(1.5f);
        // The bought item is shown; the player puts it on and goes on shopping.
        if (!host.TapTarget("button", "Use")) host.TapTarget("button", "Close");
        seconds(0.5f);
    }
    std::ostringstream out;
    bool allowErrors = false;
    std::string reason;
    if (!playtest::RunLine(player.Host(), "monkey " + std::to_string(kMonkeySeconds), out, allowErrors, reason))
        ::_exit(4);
    engine::Preferences::Save();
    ::_exit(engine::Log::ErrorCount() == 0 ? 0 : 5);
}

int Kills() {
    const char* wanted = std::getenv("PP_KILLS");
    return wanted ? std::max(1, std::atoi(wanted)) : kKills;
}

TEST(Kills, AtAnyMomentOfBuyingClaimingAndWinningLeaveAProfileThatOpensWithCoinsThatAgree) {
    if (const char* child = std::getenv("PP_KILL_CHILD")) PlayAsChild(child);

    // The play once whole, timed, so that the kills fall all over it.
    test_support::TempFolder whole;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(test_support::RunSelf("Kills.*", "PP_KILL_CHILD", whole.Path().c_str()), 0) << "the play failed";
    const long long playMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    ASSERT_FALSE(engine::Preferences::Open(whole.Path()));
    const int spent = engine::Preferences::GetInt("spent_coin");
    engine::Preferences::Close();
    ASSERT_GT(spent, 0) << "the play bought nothing";

    std::mt19937 random(::testing::UnitTest::GetInstance()->random_seed() + 11);
    std::uniform_int_distribution<long long> when(0, playMs);
    int bought = 0;
    for (int kill = 0; kill < Kills(); ++kill) {
        test_support::TempFolder folder;
        const pid_t child = test_support::SpawnSelfReady("Kills.*", "PP_KILL_CHILD", folder.Path().c_str());
        ASSERT_GT(child, 0) << "the play did not start";
        // The first kill falls the moment the play is under way, while its first frame may still be on its way
        // to the disk; the others anywhere over the play.
        const long long after = kill == 0 ? 0 : when(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(after));
        test_support::Kill(child);

        const std::string at = "kill " + std::to_string(kill) + " after " + std::to_string(after) + " ms";
        const auto opened = engine::Profile::Open(folder.Path());
        ASSERT_FALSE(opened) << at << ": " << *opened;
        engine::Profile::Close();
        engine::Log::ResetCounts();
        ASSERT_FALSE(engine::Preferences::Open(folder.Path()));
        EXPECT_EQ(engine::Log::WarningCount(), 0) << at << ": the store was set aside as damaged";
        const int coins = engine::Preferences::GetInt("CURRENCY_TOTAL", -1);
        const int earned = engine::Preferences::GetInt("achieve_coin");
        const int paid = engine::Preferences::GetInt("spent_coin");
        EXPECT_EQ(coins, kCoins + earned - paid)
            << at << ": coins " << coins << ", earned " << earned << ", spent " << paid;
        bought += paid > 0;
        engine::Preferences::Close();
    }
    std::printf("kills: %d over a play of %lld ms; %d fell after a purchase\n", Kills(), playMs, bought);
}

} // namespace
