// The campaign: one player from an empty profile plays the intro and every story level in order, past the last
// one and round the loop, through the real screens. Whatever stands between two levels (the win screen, ads,
// teasers, cutscenes, gifts, dating results) is tapped through as a player would: claim, close, continue.
#include "campaign.h"
#include "engine/core/log.h"
#include "game/flow/level_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"

#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

/// How far past the last shipped level the campaign goes: far enough to come round the loop.
constexpr int kLevelsPastTheLast = 2;
/// The slice the sanitizers play: the intro and the first levels, with their first teasers.
constexpr int kSanitizedLastLevel = 4;

TEST(Campaign, AnEmptyProfilePlaysTheIntroAndEveryLevelRoundTheLoopWithoutAnError) {
    test::Campaign campaign("campaign");
    const auto launched = campaign.Launch();
    ASSERT_FALSE(launched) << *launched;
    const int maxLevel = test::Campaign::MaxLevel();
    ASSERT_GT(maxLevel, 0);
#ifdef PP_SANITIZED
    const int last = kSanitizedLastLevel;
#else
    const int last = maxLevel + kLevelsPastTheLast;
#endif
    const auto started = std::chrono::steady_clock::now();
    const auto why = campaign.PlayThrough(last);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_FALSE(why) << *why;
    std::string restarted;
    for (int level : campaign.Restarted())
        restarted += " " + std::to_string(level);
    std::printf("campaign: %d levels, %d screens tapped through, started again:%s; %.0f game seconds in %.1f s\n", last,
                campaign.Taps(), restarted.empty() ? " none" : restarted.c_str(), campaign.GameSeconds(), seconds);
    EXPECT_EQ(campaign.Wins(), last) << "every level is won by its solution";
    EXPECT_EQ(game::Data::CurrentLevel(), last + 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// A saved profile part-way round the loop: each level plays as its template did the first time round, whatever
// came before it, and its stored solution wins it the first time. Level 120 plays the first date's template after
// a puzzle whose frames left the physics steps at another moment of the frame than a fresh start does.
TEST(Campaign, APlayerStartedPartWayRoundTheLoopWinsEachLevelByItsSolutionFirstTime) {
    constexpr int kStart = 115, kLast = 120;
    test::Campaign campaign("campaign_part_way");
    campaign.StartAt(kStart);
    const auto why = campaign.PlayThrough(kLast);
    ASSERT_FALSE(why) << *why;
    EXPECT_EQ(campaign.Wins(), kLast - kStart + 1);
    EXPECT_TRUE(campaign.Restarted().empty()) << "level " << campaign.Restarted().front() << " had to be started again";
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

} // namespace
