// The dating group and the winter bell in the whole game, through the playtest host: the five dates run into the
// outfit review, a poor choice wins without a heart, and the bell is caught where its levels hide it. The level
// proof plays every level's solution, wrong play and handles.
#include "engine/content/assets.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/cutscenes/intro_game.h"
#include "game/flow/game_manager.h"
#include "game/flow/introduction_controller.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/state/data.h"
#include "game/state/limited_event.h"
#include "game_host.h"
#include "level_play.h"
#include "play_file.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

/// Every level number these tests play, by what it asks of the player.
enum Levels : int {
    kFirstDate = 40,    // the frilled top over the lava: water first sets it to stone
    kSecondDate = 41,   // the bomb throws the greasy sausage off the dumbbell's way
    kThirdDate = 42,    // lava burns the grey trousers, water then sets the lava
    kFourthDate = 43,   // the heels over a pocket of lava above the teleport: empty it sideways first
    kLastDate = 44,     // the bomb through the teleport clears the lava before the dumbbell follows
    kThreeStoreys = 67, // the rock's hole is her way down past the thief
    kHammerFirst = 69,  // she takes the hammer before she drops to the thief; the trapdoor is too early
    kTwoTrapdoors = 71, // the far trapdoor leads to the broom, the near one onto the spikes
    kBatShaft = 74,     // the rock down the shaft ends the bat and brings the winter bell down
    kTwoBars = 46,      // a long course: turn the first bar, leave the second
    kThiefBridge = 57,  // slide the bridge over the thief's sack before the gold and its bell come down
    kIcyStairs = 79,    // the rock that sets the ice on the stairs to stone brings the winter bell down
    kSwitches = 75,     // turn the first bar alone: the gems and the winter bell tip down to the sack
};

const int kDatingGroup[] = {kFirstDate, kSecondDate, kThirdDate, kFourthDate, kLastDate};

class NewLevels : public test::LevelPlay {
protected:
    /// Plays a stored list of steps with real touches; the reason when a step cannot be played.
    std::optional<std::string> PlaySteps(const std::string& path) {
        std::vector<playtest::PlayStep> steps;
        if (auto why = playtest::ReadPlay(path, steps)) return why;
        return host->PlaySteps(steps);
    }
    static std::string Path(int level, const char* kind) {
        return "levels/level_" + std::to_string(level) + "." + kind;
    }
};

class DatingGroup : public NewLevels {
protected:
    /// Wins the level now running with its stored solution and waits for what follows the win.
    void Win(int level) {
        const auto why = PlaySteps(Path(level, "solution"));
        ASSERT_FALSE(why) << *why;
        Seconds(1);
        ASSERT_EQ(State(), game::GameState::WinGame) << "level " << level;
        // The win screen comes once her win clip has played; the fifth date plays the outfit review instead.
        for (int frame = 0; frame < 12 * playtest::kFramesPerSecond && !Shown("PopupWin") && !Reviewing(); ++frame)
            host->RunFrames(1);
    }
    /// Taps the button of that name once it can be reached, within ten seconds.
    bool TapWhenShown(const std::string& button) {
        for (int frame = 0; frame < 10 * playtest::kFramesPerSecond; ++frame) {
            for (const playtest::Target& t : host->Targets())
                if (t.kind == "button" && t.name == button) return !host->Tap(t.x, t.y);
            host->RunFrames(1);
        }
        return false;
    }
    /// Waits for the next level, closing an advertisement between levels as a player does.
    void NextLevelStarts() {
        for (int frame = 0; frame < 10 * playtest::kFramesPerSecond && State() != game::GameState::PlayingGame;
             ++frame) {
            for (const playtest::Target& t : host->Targets())
                if (t.kind == "button" && t.name == "Close") {
                    ASSERT_FALSE(host->Tap(t.x, t.y));
                    break;
                }
            host->RunFrames(1);
        }
        Seconds(1);
    }
    bool Shown(const std::string& popup) {
        bool holds = false;
        return !host->Holds("popup", popup, holds) && holds;
    }
    static bool Reviewing() {
        const game::IntroGame* director = Director();
        return director && director->PlayingType() == game::CutSceneType::ShowOutFit;
    }
    static game::IntroGame* Director() {
        game::IntroductionController* intro = game::IntroductionController::Instance();
        return intro ? intro->introGame.Get() : nullptr;
    }
};

TEST_F(DatingGroup, FiveGoodChoicesInARowDressHerAndEndInTheOutfitReview) {
    ASSERT_FALSE(host->SetPreference("CURRENT_GROUP_DATING_INDEX", "3")); // a group left unfinished
    PlayLevel(kDatingGroup[0]);
    EXPECT_EQ(game::Data::CurrentGroupDatingIndex(), 0) << "the group's first level starts a fresh group";
    for (int i = 0; i < 5; ++i) {
        const int level = kDatingGroup[i];
        SCOPED_TRACE("level " + std::to_string(level));
        if (i > 0) {
            ASSERT_TRUE(Shown("PopupWin"));
            ASSERT_EQ(game::Data::CurrentLevel(), level);
            ASSERT_TRUE(TapWhenShown("Continue")) << "the win screen goes on to the next date";
            NextLevelStarts();
            ASSERT_EQ(State(), game::GameState::PlayingGame);
        }
        game::Level* played = game::LevelController::Instance()->currentLevel.Get();
        ASSERT_NE(played, nullptr);
        EXPECT_EQ(played->targetLevel, game::TargetLevel::DatingGroup);
        Win(level);
        EXPECT_EQ(played->ValueWhenWinDating(), 1) << "the good choice reached her";
        if (i < 4) {
            EXPECT_EQ(game::Data::CurrentGroupDatingIndex(), i + 1);
        }
    }
    EXPECT_EQ(game::Data::CurrentGroupDatingIndex(), 0) << "the fifth date closes the group";
    EXPECT_EQ(game::Data::CurrentValueGroupDating(), 5);
    game::IntroGame* director = Director();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->PlayingType(), game::CutSceneType::ShowOutFit);
    // What she chose over the five dates is what she wears to the review.
    EXPECT_EQ(game::Data::CurrentWomenTopDatingId(), 12);
    EXPECT_EQ(game::Data::CurrentWomenBottomDatingId(), 14);
    EXPECT_EQ(game::Data::CurrentWomenShoeDatingId(), 1);
    EXPECT_EQ(game::Data::CurrentWomenShapeDatingId(), 0);
}

struct PoorChoice {
    int level;
    const char* pin;
};

TEST_F(DatingGroup, APoorChoiceWinsTheDateWithoutAHeart) {
    const PoorChoice choices[] = {{kFirstDate, "PinJumper"}, {kSecondDate, "PinSausage"}};
    for (const PoorChoice& choice : choices) {
        SCOPED_TRACE(choice.pin);
        TearDown();
        SetUp();
        PlayLevel(choice.level);
        ASSERT_TRUE(Pull(choice.pin));
        Seconds(8);
        EXPECT_EQ(State(), game::GameState::WinGame);
        EXPECT_EQ(game::LevelController::Instance()->currentLevel.Get()->ValueWhenWinDating(), 0);
        EXPECT_EQ(game::Data::CurrentValueGroupDating(), 0);
    }
    EXPECT_EQ(game::Data::CurrentWomenShapeDatingId(), 100) << "the sausage before the date";
}

/// The winter event runs: a day in the middle of it.
class WinterBell : public NewLevels, public ::testing::WithParamInterface<int> {
protected:
    WinterBell() {
        using namespace std::chrono;
        options.now = sys_days(year(2026) / December / 20) + hours(12);
    }
};

TEST_P(WinterBell, TheSolutionCatchesTheBellAndTheWinCreditsIt) {
    game::EventItemCounter& counter = *engine::Assets::Load<game::EventItemCounter>("catalogs/event_item_counter.yaml");
    PlayLevel(GetParam());
    const int before = counter.Total();
    const auto why = PlaySteps(Path(GetParam(), "solution"));
    ASSERT_FALSE(why) << *why;
    for (int frame = 0; frame < 12 * playtest::kFramesPerSecond && counter.Total() == before; ++frame)
        host->RunFrames(1);
    EXPECT_EQ(State(), game::GameState::WinGame);
    EXPECT_EQ(counter.Total(), before + 1) << "the win screen credits the bell";
}

TEST_P(WinterBell, TheWrongPlayCreditsNothing) {
    game::EventItemCounter& counter = *engine::Assets::Load<game::EventItemCounter>("catalogs/event_item_counter.yaml");
    PlayLevel(GetParam());
    const int before = counter.Total();
    const auto why = PlaySteps(Path(GetParam(), "lose"));
    ASSERT_FALSE(why) << *why;
    Seconds(3);
    EXPECT_EQ(State(), game::GameState::LoseGame);
    EXPECT_FALSE(counter.IsPendingClaimAfterLevel());
    EXPECT_EQ(counter.Total(), before);
}

INSTANTIATE_TEST_SUITE_P(Levels, WinterBell, ::testing::Values(kBatShaft, kThiefBridge, kSwitches, kIcyStairs));

} // namespace
