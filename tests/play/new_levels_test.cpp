// The later story levels in the whole game, through the playtest host: each is won by its stored solution and
// lost by its stored wrong play, with real touches; left alone it neither wins nor loses; every pin's handle is
// within a finger's reach on the narrowest and the widest phone. The dating group runs its five dates into the
// outfit review, and the winter event's bell is caught where its levels hide it.
#include "engine/content/assets.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "game/cutscenes/intro_game.h"
#include "game/elements/pins/pull_pin2d.h"
#include "game/flow/game_manager.h"
#include "game/flow/introduction_controller.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/state/data.h"
#include "game/state/limited_event.h"
#include "game_host.h"
#include "level_play.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// Every level number these tests play, by what it asks of the player.
enum Levels : int {
    kFirstDate = 52,    // the frilled top over the lava: water first sets it to stone
    kSecondDate = 53,   // the bomb throws the greasy sausage off the dumbbell's way
    kThirdDate = 54,    // lava burns the grey trousers, water then sets the lava
    kFourthDate = 55,   // the heels over a pocket of lava above the teleport: empty it sideways first
    kLastDate = 56,     // the bomb through the teleport clears the lava before the dumbbell follows
    kThreeStoreys = 57, // the rock's hole is her way down past the thief
    kHammerFirst = 58,  // she takes the hammer before she drops to the thief; the trapdoor is too early
    kTwoTrapdoors = 59, // the far trapdoor leads to the broom, the near one onto the spikes
    kBatShaft = 60,     // the rock down the shaft ends the bat and brings the winter bell down
    kTwoBars = 61,      // a long course: turn the first bar, leave the second
    kGoldOverLava = 62, // turn the bar off the lava pit before the gold and its bell come down
    kSnowBasin = 63,    // snow and water meet in the basin before it opens over the fish
};

const int kEveryLevel[] = {kFirstDate,   kSecondDate,   kThirdDate, kFourthDate, kLastDate,     kThreeStoreys,
                           kHammerFirst, kTwoTrapdoors, kBatShaft,  kTwoBars,    kGoldOverLava, kSnowBasin};
const int kDatingGroup[] = {kFirstDate, kSecondDate, kThirdDate, kFourthDate, kLastDate};

class NewLevels : public test::LevelPlay {
protected:
    /// Plays a stored list of steps ("pull NAME" for a pin or a rope, "wait SECONDS"); the reason when a step
    /// cannot be played.
    std::optional<std::string> PlaySteps(const std::string& path) {
        if (!engine::Assets::Exists(path)) return path + " is missing";
        std::ifstream in(engine::Assets::Resolve(path));
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::istringstream words(line.substr(0, line.find('#')));
            std::string step, what;
            if (!(words >> step)) continue;
            const std::string where = path + ":" + std::to_string(number) + ": ";
            if (step == "pull" && words >> what) {
                bool pulled = false;
                for (const playtest::Target& t : host->Targets())
                    if (t.name == what && (t.kind == "pin" || t.kind == "rope")) {
                        pulled = !host->Tap(t.x, t.y);
                        break;
                    }
                if (!pulled) return where + "no pin or rope '" + what + "' can be reached";
            } else if (float seconds = 0; step == "wait" && words >> seconds) {
                Seconds(seconds);
            } else {
                return where + "a step is 'pull NAME' or 'wait SECONDS'";
            }
        }
        return std::nullopt;
    }
    static std::string Path(int level, const char* kind) {
        return "levels/level_" + std::to_string(level) + "." + kind;
    }
};

class EveryNewLevel : public NewLevels, public ::testing::WithParamInterface<int> {};

TEST_P(EveryNewLevel, TheStoredSolutionWins) {
    PlayLevel(GetParam());
    ASSERT_EQ(State(), game::GameState::PlayingGame);
    const auto why = host->SolveLevel(); // what `playtest solve` plays
    ASSERT_FALSE(why) << *why;
    Seconds(1);
    EXPECT_EQ(State(), game::GameState::WinGame);
}

TEST_P(EveryNewLevel, TheStoredWrongPlayLoses) {
    PlayLevel(GetParam());
    const auto why = PlaySteps(Path(GetParam(), "lose"));
    ASSERT_FALSE(why) << *why;
    Seconds(1);
    EXPECT_EQ(State(), game::GameState::LoseGame);
}

TEST_P(EveryNewLevel, LeftAloneItIsNeitherWonNorLost) {
    PlayLevel(GetParam());
    Seconds(15);
    EXPECT_EQ(State(), game::GameState::PlayingGame);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryNewLevel, ::testing::ValuesIn(kEveryLevel));

/// Where a finger meets each pin of the running level: its handle's grip, or the middle of a turning bar.
std::vector<std::pair<std::string, engine::vec3>> PinGrips() {
    std::vector<std::pair<std::string, engine::vec3>> grips;
    for (game::Pin2D* pin : engine::World::Main().FindObjectsOfType<game::Pin2D>()) {
        engine::vec3 at = pin->transform().Position();
        if (dynamic_cast<game::PullPin2D*>(pin))
            for (const engine::CircleCollider2D* grip :
                 pin->object().GetComponentsInChildren<engine::CircleCollider2D>())
                at = grip->transform().Position();
        grips.emplace_back(pin->object().Name(), at);
    }
    return grips;
}

const engine::Camera* CameraSeeing(const engine::Object& object) {
    const engine::Camera* seen = nullptr;
    for (const engine::Camera* c : engine::Camera::AllInOrder())
        if ((c->cullingMask & (1u << object.Layer())) != 0 && c->depth < 10) seen = c; // not the interface's
    return seen;
}

struct Screen {
    int width, height;
};

class HandlesInReach : public NewLevels, public ::testing::WithParamInterface<Screen> {
protected:
    HandlesInReach() {
        options.width = GetParam().width;
        options.height = GetParam().height;
    }
};

TEST_P(HandlesInReach, EveryPinHandleIsOnScreenClearOfTheButtonsAndTheBanner) {
    const float width = static_cast<float>(GetParam().width);
    const float height = static_cast<float>(GetParam().height);
    bool first = true;
    for (const int level : kEveryLevel) {
        SCOPED_TRACE("level " + std::to_string(level));
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        PlayLevel(level);
        Seconds(0.5f);
        const auto grips = PinGrips();
        EXPECT_FALSE(grips.empty());
        for (const auto& [name, at] : grips) {
            SCOPED_TRACE(name);
            const engine::Object* pin = engine::World::Main().FindObject(name);
            ASSERT_NE(pin, nullptr);
            const engine::Camera* camera = CameraSeeing(*pin);
            ASSERT_NE(camera, nullptr);
            const engine::vec3 screen = camera->WorldToScreenPoint(at);
            // A long level's lower pins come into reach as its camera follows the balls down.
            if (screen.y < 0 && game::LevelController::Instance()->currentLevelLong) continue;
            // The top strip holds the buttons, the level's title and the dating hearts; the bottom one the banner.
            EXPECT_GT(screen.x, 0.04f * width);
            EXPECT_LT(screen.x, 0.96f * width);
            EXPECT_LT(screen.y, 0.83f * height) << "under the top strip";
            EXPECT_GT(screen.y, 0.1f * height) << "over the banner";
            EXPECT_FALSE(engine::EventSystem::IsOverInterface({screen.x, screen.y}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NarrowAndWide, HandlesInReach, ::testing::Values(Screen{442, 960}, Screen{720, 960}));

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

INSTANTIATE_TEST_SUITE_P(Levels, WinterBell, ::testing::Values(kBatShaft, kGoldOverLava));

} // namespace
