// The shipped puzzle levels in the whole game: each is won by its stored solution with real touches, each
// wrong pin loses it, and the walker moves as a player sees her.
#include "engine/content/assets.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/puzzle/enemy_puzzle.h"
#include "game/cast/puzzle/women_level_puzzle.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/puzzle/level_puzzle.h"
#include "game/state/observer.h"
#include "game_host.h"
#include "level_play.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Every level number these tests play, by what it teaches.
enum Levels : int {
    // The enumeration is unscoped with int beneath it, so its values pass directly as level
    // numbers and as test parameters. A number listed here is not played by itself: kSlide, for
    // one, is in neither parameter list and is reached through its own test.
    kGems = 17,
    kDog = 19,
    kHammer = 21,
    kFirePlace = 24,
    kMirror = 26,
    kFood = 30,
    kWeb = 32,
    kFatThief = 35,
    kRival = 37,
    kGhost = 39,
    kSlide = 48,
    kDetonator = 51,
    kKeyAndDoor = 53,
    kSpring = 55,
    kBomb = 58,
    kMask = 97,
    kCandy = 100,
};

class PuzzleLevels : public test::LevelPlay, public ::testing::WithParamInterface<int> {
protected:
    /// Plays a level's stored wrong play, `level_N.lose`: "pull NAME" and "wait SECONDS" lines.
    void PlayLosingMoves(int level) {
        // A missing file fails here with the level's number. The assertion leaves only this
        // helper, not the test that called it, so the caller's own checks still run afterwards.
        std::ifstream in(engine::Assets::Resolve("levels/level_" + std::to_string(level) + ".lose"));
        ASSERT_TRUE(in) << "level " << level << " has no stored wrong play";
        std::string line;
        while (std::getline(in, line)) {
            // Cuts a comment off before splitting. Without a '#', find returns npos and the whole
            // line is kept. "pull PinGate # first" gives the step "pull" and the name "PinGate".
            std::istringstream words(line.substr(0, line.find('#')));
            std::string step, what;
            // Blank lines, pure comments and lines with a single word yield no pair and are
            // skipped silently.
            if (!(words >> step >> what)) continue;
            // Any first word other than "pull" is taken as a wait, and its second word must then
            // begin with a number, because std::stof throws when it cannot convert.
            if (step == "pull")
                ASSERT_TRUE(Pull(what)) << what;
            else
                Seconds(std::stof(what));
        }
    }
    // Gives null when no puzzle level is running, and possibly also when the level has no woman
    // set, so callers assert on the result before using it.
    static game::WomenLevelPuzzle* Woman() {
        game::LevelPuzzle* level = game::LevelController::Instance()->currentLevelPuzzle.Get();
        return level ? level->InitObjectInLevelPuzzle.womenLevelPuzzle.Get() : nullptr;
    }
};

/// Counts the results the level flow announces while a level plays.
class Results : public engine::Tracked {
public:
    // Counting starts at construction, so a test creates this after PlayLevel and before the moves
    // it wants to judge. The callbacks hold this object's address, so it must stay where it was
    // built.
    Results() {
        game::Observer::WinLevelPuzzle.Subscribe(*this, [this](game::LevelPuzzle&) { ++wins; });
        game::Observer::LoseLevelPuzzle.Subscribe(*this, [this](game::LevelPuzzle&) { ++losses; });
        game::Observer::ShowPopupWin.Subscribe(*this, [this] { ++winScreens; });
        game::Observer::ShowPopupLose.Subscribe(*this, [this] { ++loseScreens; });
    }
    int wins = 0, losses = 0, winScreens = 0, loseScreens = 0;
};

TEST_P(PuzzleLevels, TheStoredSolutionWinsTheLevelOnce) {
    PlayLevel(GetParam());
    ASSERT_EQ(State(), game::GameState::PlayingGame);
    Results results;
    // SolveLevel hands back a reason when it fails and nothing when it succeeds, which is why the
    // test asserts false and prints the content.
    const auto why = host->SolveLevel();
    ASSERT_FALSE(why) << *why;
    // The extra seconds let the result screen appear, and would also expose a second result
    // arriving after the first.
    Seconds(4);
    EXPECT_EQ(State(), game::GameState::WinGame);
    EXPECT_EQ(results.wins, 1);
    EXPECT_EQ(results.losses, 0);
    EXPECT_EQ(results.winScreens, 1);
    EXPECT_EQ(results.loseScreens, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PuzzleLevels,
                         ::testing::Values(kGems, kDog, kHammer, kFirePlace, kMirror, kFood, kWeb, kFatThief, kRival,
                                           kGhost, kDetonator, kKeyAndDoor, kSpring, kBomb, kMask, kCandy));

struct WrongMove {
    int level;
    std::vector<const char*> pins;
    const char* why;
};

TEST_F(PuzzleLevels, TheWrongPinLosesTheLevelOnce) {
    const WrongMove moves[] = {
        {kDog, {"PinDoor"}, "the thief reaches the dog first"},
        {kFirePlace, {"PinRock"}, "the rock falls on her head"},
        {kMirror, {"PinCage"}, "the bat drops on her"},
        {kFood, {"PinTrapdoor", "PinGate"}, "she falls onto the spikes"},
        {kFatThief, {"PinGems"}, "the fat thief loots the gems"},
        {kRival, {"PinGate"}, "the rival's rotten egg dirties her"},
        {kGhost, {"PinGate"}, "the ghost meets her on its way"},
    };
    // Each row gets its own game and its own Results, so the expected counts are exactly one and
    // zero for every row instead of running totals.
    for (const WrongMove& move : moves) {
        SCOPED_TRACE(move.why);
        TearDown();
        SetUp();
        PlayLevel(move.level);
        Results results;
        for (const char* pin : move.pins) {
            ASSERT_TRUE(Pull(pin)) << pin;
            // A short gap between pulls lets the first pin take effect before the next one. In the
            // kFood row the trapdoor has half a second before the gate is pulled.
            Seconds(0.5f);
        }
        Seconds(10);
        EXPECT_EQ(State(), game::GameState::LoseGame);
        EXPECT_EQ(results.losses, 1);
        EXPECT_EQ(results.wins, 0);
        EXPECT_EQ(results.loseScreens, 1);
        EXPECT_EQ(results.winScreens, 0);
    }
}

// A parameterised test runs for every value its fixture is instantiated with. A class of its own
// lets this test take just the levels in its list, without also running the solution test again
// for them.
class StoredWrongPlays : public PuzzleLevels {};

TEST_P(StoredWrongPlays, LoseTheLevelOnceAndLeftAloneTheLevelWaits) {
    PlayLevel(GetParam());
    Results results;
    // The idle stretch comes after Results is created, so a result announced before the first pull
    // would spoil the counts below as well as the state check.
    Seconds(15);
    EXPECT_EQ(State(), game::GameState::PlayingGame) << "nothing happens until a pin is pulled";
    PlayLosingMoves(GetParam());
    Seconds(4);
    EXPECT_EQ(State(), game::GameState::LoseGame);
    EXPECT_EQ(results.losses, 1);
    EXPECT_EQ(results.wins, 0);
    EXPECT_EQ(results.loseScreens, 1);
}

INSTANTIATE_TEST_SUITE_P(NewLevels, StoredWrongPlays,
                         ::testing::Values(kDetonator, kKeyAndDoor, kSpring, kBomb, kMask, kCandy));

TEST_F(PuzzleLevels, SheWalksAtHalfHerSpeedWithHerFeetOnTheFloor) {
    PlayLevel(kGems);
    game::WomenLevelPuzzle* woman = Woman();
    ASSERT_NE(woman, nullptr);
    const float floorY = woman->transform().Position().y;
    ASSERT_TRUE(Pull("PinGate"));
    Seconds(0.6f); // the start turn, then walking
    ASSERT_EQ(woman->State(), game::StateCharacter::Run);
    // The start is measured after the turn, once she is in Run, so the standing time does not
    // lower the average. Over one second the distance equals the speed: with a speed of 4 she must
    // cover 2 units, give or take 0.05.
    const float x0 = woman->transform().Position().x;
    Seconds(1);
    const engine::vec3 p = woman->transform().Position();
    EXPECT_NEAR(p.x - x0, woman->speed * 0.5f, 0.05f);
    EXPECT_NEAR(p.y, floorY, 0.02f);
}

TEST_F(PuzzleLevels, SheTurnsBackAtAWallAndAtAPin) {
    // The web level with only the left gate opened: she sets off to her left, takes the broom, turns at the wall
    // and paces between it and the right gate, still shut.
    PlayLevel(kWeb);
    game::WomenLevelPuzzle* woman = Woman();
    ASSERT_NE(woman, nullptr);
    ASSERT_TRUE(Pull("PinLeft"));
    // Seeded right after the pull, before any frame has run, so the first entry is the direction
    // she sets off in. Later entries are added only on a change: frames reading -1, -1, 1, 1, -1
    // leave the list -1, 1, -1.
    std::vector<int> senses{woman->directionVariable};
    float leftmost = woman->transform().Position().x, rightmost = leftmost;
    const float floorY = woman->transform().Position().y;
    float drift = 0;
    for (int frame = 0; frame < 10 * playtest::kFramesPerSecond; ++frame) {
        host->RunFrames(1);
        if (woman->directionVariable != senses.back()) senses.push_back(woman->directionVariable);
        leftmost = std::min(leftmost, woman->transform().Position().x);
        rightmost = std::max(rightmost, woman->transform().Position().x);
        // Keeps the worst height error of the whole run, so a single frame of sinking or hopping
        // during a turn is caught even if she is level again at the end.
        drift = std::max(drift, std::abs(woman->transform().Position().y - floorY));
    }
    EXPECT_LT(drift, 0.02f) << "her feet stay on the floor through every turn";
    EXPECT_TRUE(woman->IsBroom());
    // An assertion and not an expectation, because the next lines index the first three entries.
    // Further turns within the ten seconds are allowed.
    ASSERT_GE(senses.size(), 3u);
    EXPECT_EQ(senses[0], -1) << "set off to her left";
    EXPECT_EQ(senses[1], 1) << "turned at the wall";
    EXPECT_EQ(senses[2], -1) << "turned at the right gate";
    EXPECT_LT(leftmost, -4.5f) << "she walks to the wall";
    EXPECT_LT(rightmost, 1.4f) << "she never passes the right gate";
    EXPECT_EQ(State(), game::GameState::PlayingGame);
}

TEST_F(PuzzleLevels, SheFallsWhereTheFloorEndsAndDriftsSlowly) {
    PlayLevel(kDog);
    game::WomenLevelPuzzle* woman = Woman();
    ASSERT_NE(woman, nullptr);
    ASSERT_TRUE(Pull("PinBridge"));
    bool fell = false;
    // Stops on the first frame of the fall, so the positions and body velocity read next belong to
    // its beginning.
    for (int frame = 0; frame < 4 * playtest::kFramesPerSecond && !fell; ++frame) {
        host->RunFrames(1);
        fell = woman->State() == game::StateCharacter::Jump;
    }
    ASSERT_TRUE(fell);
    const float x0 = woman->transform().Position().x;
    const float y0 = woman->transform().Position().y;
    const float bodyX0 = woman->rb->Velocity().x;
    host->RunFrames(6);
    ASSERT_EQ(woman->State(), game::StateCharacter::Jump);
    const float seconds = 6.0f / playtest::kFramesPerSecond;
    // Her own drift, over what the body carries from sliding off the edge.
    const float bodyX = 0.5f * (bodyX0 + woman->rb->Velocity().x);
    EXPECT_NEAR((woman->transform().Position().x - x0) / seconds - bodyX, woman->speed * 0.2f, 0.05f);
    EXPECT_LT(woman->transform().Position().y, y0) << "the body falls";
}

TEST_F(PuzzleLevels, TheLevelWinsOnlyForItsOwnGoalAndTakesTheFirstResult) {
    PlayLevel(kHammer); // goal: every enemy dead, one thief standing
    game::LevelPuzzle* level = game::LevelController::Instance()->currentLevelPuzzle.Get();
    ASSERT_NE(level, nullptr);
    Results results;
    // Requests are raised directly on the observer, so the rules are tested without any play. The
    // first names a goal this level does not have; the second names the right one but is not
    // forced, and is refused while a thief stands.
    game::Observer::CheckWinPuzzle.Raise(game::TargetLevelPuzzle::CollectCoin, false);
    game::Observer::CheckWinPuzzle.Raise(game::TargetLevelPuzzle::KillAllEnemies, false);
    EXPECT_EQ(level->State(), game::StateLevel::Playing) << "another goal, or a thief still standing";
    EXPECT_EQ(level->CountThiefActive(), 1);
    game::Observer::CheckLosePuzzle.Raise(false);
    EXPECT_EQ(level->State(), game::StateLevel::Lose) << "any request to lose loses";
    // Even a forced win must be ignored now that the loss is in. The three seconds after it give a
    // wrongly accepted win time to show up in the state and the counts.
    game::Observer::CheckWinPuzzle.Raise(game::TargetLevelPuzzle::KillAllEnemies, true);
    Seconds(3);
    EXPECT_EQ(State(), game::GameState::LoseGame);
    EXPECT_EQ(results.losses, 1);
    EXPECT_EQ(results.wins, 0);
    EXPECT_EQ(level->ThiefDefeatedCounter(), 0);
}

TEST_F(PuzzleLevels, AForcedWinWinsWhateverTheGoal) {
    PlayLevel(kGems);
    game::Observer::CheckWinPuzzle.Raise(game::TargetLevelPuzzle::UseMirror, true);
    // No frame runs between the request and this check, so the win has to reach the game state
    // within the Raise call itself.
    EXPECT_EQ(State(), game::GameState::WinGame);
}

TEST_F(PuzzleLevels, KnockingTheThiefDownCountsForTheTasks) {
    PlayLevel(kHammer);
    game::LevelPuzzle* level = game::LevelController::Instance()->currentLevelPuzzle.Get();
    ASSERT_FALSE(host->SolveLevel());
    EXPECT_EQ(level->ThiefDefeatedCounter(), 1);
    EXPECT_EQ(level->CountThiefActive(), 0);
    EXPECT_EQ(level->PinDraggedCounter(), 2); // the trapdoor, then her gate
}

TEST_F(PuzzleLevels, TheThiefRunningAtHerThroughTheGasDiesInIt) {
    PlayLevel(kMask);
    // The thief is fetched before the level is solved and read after it, so this also relies on a
    // defeated thief staying in the level as an object.
    const auto* thief =
        game::LevelController::Instance()->currentLevelPuzzle->object().GetComponentInChildren<game::EnemyPuzzle>();
    ASSERT_NE(thief, nullptr);
    Results results;
    ASSERT_FALSE(host->SolveLevel());
    EXPECT_EQ(thief->EnemyState(), game::EnemyState::Die);
    EXPECT_GT(thief->transform().Position().x, 3.0f) << "stopped at the cloud, never past it";
    EXPECT_EQ(results.wins, 1);
}

TEST_F(PuzzleLevels, SheRidesASlidePinStandingOnIt) {
    PlayLevel(kSlide);
    game::WomenLevelPuzzle* woman = Woman();
    ASSERT_NE(woman, nullptr);
    const engine::vec3 start = woman->transform().Position();
    ASSERT_TRUE(Pull("PinSlide"));
    Seconds(0.5f);
    const engine::vec3 halfway = woman->transform().Position();
    // Her x must stay within 0.05 of the start while her y has dropped by more than one unit,
    // which separates being carried by the pin from walking off it. The Idle check rules out the
    // falling state too.
    EXPECT_NEAR(halfway.x, start.x, 0.05f) << "carried straight down, not walking";
    EXPECT_LT(halfway.y, start.y - 1.0f);
    EXPECT_EQ(woman->State(), game::StateCharacter::Idle);
    Seconds(0.8f);
    EXPECT_NEAR(woman->transform().Position().y, -8.05f, 0.1f) << "she stands on the ground floor";
}

} // namespace
