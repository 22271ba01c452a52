// Two dating groups in one run of the whole game, with real touches: each group starts fresh, its five dates
// dress her for its outfit review, the review leads on to the win screen, and the story choice between the
// groups sends her to the next group in her everyday look.
#include "engine/scene/object.h"
#include "game/cutscenes/intro_game.h"
#include "game/flow/game_manager.h"
#include "game/flow/introduction_controller.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/state/data.h"
#include "level_play.h"
#include "platform/ads/house_ads.h"
#include "play_file.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

/// Every level this run plays, in the order the player meets them.
constexpr int kFirstGroup[] = {61, 62, 63, 64, 65}; // the bomb gate, the drain, the ice, the laser, the ice tray
constexpr int kStoryChoice = 66;                    // the letter: pack her bags; the levels up to the next group follow
constexpr int kSecondGroup[] = {82, 83, 84, 85, 86}; // the bomb, the rope, the lift, the hatch, the teleport

/// The poor choice of the second group's last date: the water through the teleport, then the grey jumper in
/// place of the dumbbell.
const std::vector<playtest::PlayStep> kPoorLastDate = {
    {playtest::PlayStep::Kind::Pull, "PinWater", 0, "poor last date"},
    {playtest::PlayStep::Kind::Wait, "", 4, "poor last date"},
    {playtest::PlayStep::Kind::Pull, "PinJumper", 0, "poor last date"},
    {playtest::PlayStep::Kind::Wait, "", 3, "poor last date"},
    {playtest::PlayStep::Kind::Pull, "PinPocket", 0, "poor last date"},
    {playtest::PlayStep::Kind::Wait, "", 7, "poor last date"},
};

/// What she wears at the end of a group.
struct Look {
    int top, bottom, shoe, shape;
};

class DatingRun : public test::LevelPlay {
protected:
    /// Runs frames until the condition holds, for at most that many seconds; whether it came to hold.
    template <class Condition> bool Within(float seconds, Condition holds) {
        for (int frame = 0; frame < static_cast<int>(seconds * playtest::kFramesPerSecond); ++frame) {
            if (holds()) return true;
            host->RunFrames(1);
        }
        return holds();
    }
    bool Shown(const std::string& popup) {
        bool holds = false;
        return !host->Holds("popup", popup, holds) && holds;
    }
    static bool Reviewing() {
        const game::IntroductionController* intro = game::IntroductionController::Instance();
        const game::IntroGame* director = intro ? intro->introGame.Get() : nullptr;
        return director && director->PlayingType() == game::CutSceneType::ShowOutFit;
    }
    std::string Status() {
        std::string status;
        (void)host->Status(status);
        return status;
    }
    static game::Level* Date() { return game::LevelController::Instance()->currentLevel.Get(); }
    /// Waits until a finger can reach the level's pins, past the screens that open over its start.
    void UntilPinsShow() {
        ASSERT_TRUE(Within(10, [&] {
            for (const playtest::Target& t : host->Targets())
                if (t.kind == "pin") return true;
            return false;
        })) << "no pin can be reached";
        Seconds(1.5); // the level's opening screen lets touches through once it has faded
    }

    /// Goes on from the win screen to the next level as a player does, past any cutscene and advertisement.
    void ContinueToLevel(int level) {
        ASSERT_TRUE(Within(60,
                           [&] {
                               if (host->TapTarget("button", "Continue")) return true;
                               // An advertisement before the win screen, or the gift the bar has filled up to over it:
                               // a gift that asks for a video is declined once it may be.
                               if (!host->TapTarget("button", "Close") && !host->TapTarget("button", "NoThanks"))
                                   host->TapTarget("button", "Claim");
                               return false;
                           }))
            << "no win screen: " << Status();
        ASSERT_TRUE(Within(90,
                           [&] {
                               host->TapTarget("button", "Close");
                               return State() == game::GameState::PlayingGame && game::Data::CurrentLevel() == level;
                           }))
            << "level " << level << " never starts";
    }
    /// Plays one date of a group with these steps and checks the group's count and score after it.
    void PlayDate(int level, const std::vector<playtest::PlayStep>& steps, int index, int value) {
        SCOPED_TRACE("level " + std::to_string(level));
        game::Level* date = Date();
        ASSERT_NE(date, nullptr);
        ASSERT_EQ(date->targetLevel, game::TargetLevel::DatingGroup);
        const auto why = host->PlaySteps(steps);
        std::string status;
        (void)host->Status(status);
        ASSERT_FALSE(why) << *why << " " << status;
        ASSERT_EQ(State(), game::GameState::WinGame);
        ASSERT_TRUE(Within(12, [&] { return Shown("PopupWin") || Reviewing(); }));
        EXPECT_EQ(game::Data::CurrentGroupDatingIndex(), index);
        EXPECT_EQ(game::Data::CurrentValueGroupDating(), value);
    }
    void PlayGroup(const int (&group)[5], int poorAt) {
        int value = 0;
        for (int i = 0; i < 5; ++i) {
            if (i > 0) ContinueToLevel(group[i]);
            if (!HasFatalFailure()) UntilPinsShow();
            if (HasFatalFailure()) return;
            if (i == 0) {
                EXPECT_EQ(game::Data::CurrentGroupDatingIndex(), 0) << "the group starts fresh";
                EXPECT_EQ(game::Data::CurrentValueGroupDating(), 0);
            }
            std::vector<playtest::PlayStep> steps;
            if (i == poorAt) {
                steps = kPoorLastDate;
            } else {
                const auto why = playtest::ReadPlay("levels/level_" + std::to_string(group[i]) + ".solution", steps);
                ASSERT_FALSE(why) << *why;
                ++value;
            }
            PlayDate(group[i], steps, i < 4 ? i + 1 : 0, value);
            if (HasFatalFailure()) return;
        }
        EXPECT_TRUE(Reviewing()) << "the fifth date ends in the outfit review";
    }
    static void ExpectLook(const Look& look) {
        EXPECT_EQ(game::Data::CurrentWomenTopDatingId(), look.top);
        EXPECT_EQ(game::Data::CurrentWomenBottomDatingId(), look.bottom);
        EXPECT_EQ(game::Data::CurrentWomenShoeDatingId(), look.shoe);
        EXPECT_EQ(game::Data::CurrentWomenShapeDatingId(), look.shape);
    }
};

TEST_F(DatingRun, EachGroupStartsFreshAndEndsInItsOwnOutfitReview) {
    ASSERT_FALSE(host->SetPreference("CURRENT_GROUP_DATING_INDEX", "3")); // a group left unfinished
    PlayLevel(kFirstGroup[0]);

    PlayGroup(kFirstGroup, -1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(game::Data::CurrentValueGroupDating(), 5);
    ExpectLook({8, 17, 2, 0}); // the peplum top, the pleated skirt, the white boots, two workouts

    // The review plays its result and the win screen follows; the story choice comes next.
    ContinueToLevel(kStoryChoice);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(host->TapTarget("button", "PackYourBags"));
    Seconds(1);
    EXPECT_EQ(game::Data::CurrentValueGroupDating(), 0) << "the story choice's win resets the dating look";
    ExpectLook({1, 1, -1, 50});
    EXPECT_EQ(game::Data::CurrentWomenHairDatingId(), -1);

    // Its ending cutscene leads on to the levels between the groups, each won as stored, which leave the dating
    // look alone; then the second group, which a poor choice closes.
    ASSERT_TRUE(Within(90, [&] {
        host->TapTarget("button", "Close");
        return State() == game::GameState::PlayingGame && game::Data::CurrentLevel() == kStoryChoice + 1;
    }));
    for (int level = kStoryChoice + 1; level < kSecondGroup[0]; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        if (level > kStoryChoice + 1) ContinueToLevel(level);
        if (!HasFatalFailure()) UntilPinsShow();
        if (HasFatalFailure()) return;
        // A full-screen advertisement may open over a level's start; she closes it as a player would.
        for (int tries = 0; tries < 10 && platform::HouseAds::AnyFullScreen(); ++tries) {
            host->TapTarget("button", "Close");
            Seconds(0.5);
        }
        std::vector<playtest::PlayStep> steps;
        const auto read = playtest::ReadPlay("levels/level_" + std::to_string(level) + ".solution", steps);
        ASSERT_FALSE(read) << *read;
        const auto why = host->PlaySteps(steps);
        ASSERT_FALSE(why) << *why << " " << Status();
        ASSERT_TRUE(Within(15, [] { return State() == game::GameState::WinGame; })) << "not won as stored";
        EXPECT_EQ(game::Data::CurrentValueGroupDating(), 0);
    }
    ContinueToLevel(kSecondGroup[0]);
    if (HasFatalFailure()) return;
    PlayGroup(kSecondGroup, 4);
    if (HasFatalFailure()) return;
    EXPECT_EQ(game::Data::CurrentValueGroupDating(), 4) << "the grey jumper earns no heart";
    ExpectLook({0, 9, 7, 0}); // the grey jumper over the sunny skirt, the mint heels
}

} // namespace
