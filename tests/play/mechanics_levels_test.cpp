// The levels of bombs, teleports, the rat and ropes, played whole through the playtest host: the wrong pin loses, and
// a replay in the middle of a blast or a teleport leaves a new level that is whole and winnable.
#include "engine/core/log.h"
#include "engine/physics/physics3d.h"
#include "engine/scene/object.h"
#include "game/cast/puzzle/enemy_puzzle.h"
#include "game/elements/bombs/bomb2d.h"
#include "game/elements/bombs/bomb_tnt_controller.h"
#include "game/elements/gifts/process_out_put.h"
#include "game/elements/ropes/rope.h"
#include "game/elements/substances/circle_object.h"
#include "game/elements/substances/lava_seed2d.h"
#include "game/elements/substances/water_seed2d.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game_host.h"
#include "level_play.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Every level number these tests use.
constexpr int kBombLevel = 11;
// Levels 11 to 14 and 51 each bring one mechanic. Level 51 is reached through CurrentRoot() in its
// test, the others also through CurrentLevel().
constexpr int kTeleportLevel = 13;
constexpr int kRatLevel = 12;
constexpr int kRopeLevel = 14;
constexpr int kDetonatorLevel = 51;

class MechanicsLevels : public test::LevelPlay {
protected:
    /// Taps the `nth` target of that name (ropes share their links' names).
    bool Tap(const std::string& name, int nth = 0) {
        // The count drops only on a name match, because && skips nth-- for other targets. With nth
        // = 1 the first match takes it to 0 and the second is tapped. The host's Tap gives back
        // something truthy on failure, hence the negation.
        for (const playtest::Target& t : host->Targets())
            if (t.name == name && nth-- == 0) return !host->Tap(t.x, t.y);
        return false;
    }
    /// Runs frames until `done` holds; false after `seconds`.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no frames.
        for (int frame = 0; frame < static_cast<int>(seconds * playtest::kFramesPerSecond); ++frame) {
            if (done()) return true;
            host->RunFrames(1);
        }
        // The last frame run may be the one that fulfils the condition, so it is tested once more
        // before giving up.
        return done();
    }
    // Dereferences without a check, so call it only while a level is loaded.
    static game::Level& CurrentLevel() { return *game::LevelController::Instance()->currentLevel.Get(); }
    /// The root of the level being played, of whichever kind.
    static engine::Object* CurrentRoot() {
        // Stays null if the visitor is never called. The lambda takes auto& so that it accepts
        // levels of different types, as long as they have object().
        engine::Object* root = nullptr;
        game::LevelController::Instance()->WithCurrentLevel([&root](auto& level) { root = &level.object(); });
        return root;
    }
    template <class T> static int ActiveUnder(const game::Level& level) { return ActiveUnder<T>(level.object()); }
    template <class T> static int ActiveUnder(const engine::Object& root) {
        return static_cast<int>(root.GetComponentsInChildren<T>(false).size());
    }
    /// Replays from the in-game bar, then checks that the new level is the whole level as it starts and that its
    /// solution still wins.
    void ReplayAndWin(int water, int lava, int bombs, int ropeLinks, int enemies = 0) {
        // Kept only to be compared with the new root; it must not be dereferenced once the replay
        // is tapped.
        const engine::Object* old = CurrentRoot();
        ASSERT_TRUE(Tap("Replay"));
        // The state alone proves nothing, since play may still be going on when Replay is tapped.
        // A different root shows that the level was really replaced.
        ASSERT_TRUE(RunUntil([&] { return State() == game::GameState::PlayingGame && CurrentRoot() != old; }, 5));
        Seconds(0.5f);
        const engine::Object& level = *CurrentRoot();
        // The counts come before the solution is played, because playing it can use up or move the
        // very pieces being counted.
        EXPECT_EQ(ActiveUnder<game::WaterSeed2D>(level), water);
        EXPECT_EQ(ActiveUnder<game::LavaSeed2D>(level), lava);
        EXPECT_EQ(ActiveUnder<game::Bomb2D>(level), bombs);
        EXPECT_EQ(ActiveUnder<game::RopeNode>(level), ropeLinks);
        EXPECT_EQ(ActiveUnder<game::EnemyPuzzle>(level), enemies);
        // An empty result means the solution was played to its end; otherwise it holds the reason.
        // Whether it won is checked separately, a second later.
        const auto why = host->SolveLevel();
        ASSERT_FALSE(why) << *why;
        Seconds(1);
        EXPECT_EQ(State(), game::GameState::WinGame);
    }
};

// One losing move: the level, the one pin to pull and the reason it loses, which is printed only
// if the case fails.
struct Wrong {
    int level;
    const char* pin;
    const char* why;
};
const Wrong kWrongMoves[] = {
    {kBombLevel, "PinWater", "water sets the bomb off on its shelf, out of the lava's reach"},
    {kTeleportLevel, "PinLava", "lava falls on the fish"},
    {kRatLevel, "PinBottom", "she eats the mouldy cheese"},
};

class MechanicsWrongMoves : public MechanicsLevels, public ::testing::WithParamInterface<Wrong> {};

TEST_P(MechanicsWrongMoves, TheWrongPinLoses) {
    const Wrong& c = GetParam();
    SCOPED_TRACE(c.why);
    PlayLevel(c.level);
    ASSERT_TRUE(Tap(c.pin));
    // The state is polled, so the case ends as soon as the loss comes; 15 seconds is only the
    // limit.
    EXPECT_TRUE(RunUntil([] { return State() == game::GameState::LoseGame; }, 15));
}
INSTANTIATE_TEST_SUITE_P(Levels, MechanicsWrongMoves, ::testing::ValuesIn(kWrongMoves));

TEST_F(MechanicsLevels, TheRatEatingBadFoodLeavesPlayGoingAndEatingTheAppleLosesTheLevel) {
    PlayLevel(kRatLevel);
    // The order matters: pulled alone, PinBottom loses this level, as the wrong-move table has it.
    // Turning the bar first sends the cheese to the rat.
    ASSERT_TRUE(Tap("PinTurn"));
    Seconds(1);
    ASSERT_TRUE(Tap("PinBottom"));
    Seconds(4);
    EXPECT_EQ(State(), game::GameState::PlayingGame) << "the cheese was never hers";
    int zonesOpen = 0;
    for (const game::ProcessOutPut* zone : CurrentLevel().object().GetComponentsInChildren<game::ProcessOutPut>())
        zonesOpen += zone->IsOn() ? 1 : 0;
    // Exactly one zone must stay open: 0 would mean hers closed too, 2 or more that the rat's
    // never did.
    EXPECT_EQ(zonesOpen, 1) << "only the rat's zone closed";
    // The bar still leads to the rat: the apple goes the cheese's way.
    ASSERT_TRUE(Tap("PinTop"));
    EXPECT_TRUE(RunUntil([] { return State() == game::GameState::LoseGame; }, 10));
}

TEST_F(MechanicsLevels, CuttingTheCheesesRopeFeedsHerTheCheese) {
    PlayLevel(kRopeLevel);
    // Two targets are called N3. Index 1 takes the second, on the cheese's rope; the replay test
    // below cuts the first.
    ASSERT_TRUE(Tap("N3", 1));
    EXPECT_TRUE(RunUntil([] { return State() == game::GameState::LoseGame; }, 10));
}

TEST_F(MechanicsLevels, ReplayingJustAfterARopeCutLeavesTheLevelWhole) {
    PlayLevel(kRopeLevel);
    // Both counts are taken before the cut. The links are what the replayed level must show again,
    // while the ropes go up by one when a rope is split.
    const int links = ActiveUnder<game::RopeNode>(CurrentLevel());
    const int ropes = ActiveUnder<game::Rope>(CurrentLevel());
    ASSERT_TRUE(Tap("N3"));
    Seconds(0.1f);
    EXPECT_EQ(ActiveUnder<game::Rope>(CurrentLevel()), ropes + 1) << "the cut rope is two ropes now";
    ReplayAndWin(0, 0, 0, links);
}

TEST_F(MechanicsLevels, ReplayingJustAfterABlastLeavesTheLevelWhole) {
    PlayLevel(kBombLevel);
    const int water = ActiveUnder<game::WaterSeed2D>(CurrentLevel());
    const int lava = ActiveUnder<game::LavaSeed2D>(CurrentLevel());
    // Without these checks a level that loaded with no water or lava would expect 0 after the
    // replay and pass while proving nothing.
    ASSERT_GT(water, 0);
    ASSERT_GT(lava, 0);
    ASSERT_TRUE(Tap("PinBomb"));
    // An exploded bomb no longer counts as active, so a count of 0 marks the moment of the blast.
    ASSERT_TRUE(RunUntil([] { return ActiveUnder<game::Bomb2D>(CurrentLevel()) == 0; }, 5)) << "the bomb never went";
    EXPECT_EQ(CurrentLevel().BombExplosionCounter(), 1) << "the task counter sees the blast";
    Seconds(0.1f);
    // Mid-flight: what the blast reached has left the flat world and is being thrown in the deep one.
    EXPECT_GT(ActiveUnder<engine::Rigidbody>(CurrentLevel()), 0);
    // The expected numbers are those from before the blast, with the one bomb back in place.
    ReplayAndWin(water, lava, 1, 0);
}

TEST_F(MechanicsLevels, ReplayingDuringATeleportLeavesTheLevelWhole) {
    PlayLevel(kTeleportLevel);
    const int water = ActiveUnder<game::WaterSeed2D>(CurrentLevel());
    const int lava = ActiveUnder<game::LavaSeed2D>(CurrentLevel());
    ASSERT_TRUE(Tap("PinWater"));
    // True while at least one ball is being scaled by the gate, which is the moment the replay has
    // to interrupt.
    const auto inTransit = [] {
        for (const game::CircleObject* c : CurrentLevel().object().GetComponentsInChildren<game::CircleObject>())
            if (c->IsOnScaling()) return true;
        return false;
    };
    ASSERT_TRUE(RunUntil(inTransit, 5)) << "nothing reached the gate";
    Seconds(0.1f);
    ReplayAndWin(water, lava, 0, 0);
}

TEST_F(MechanicsLevels, ReplayingJustAfterTheDetonatorIsPressedLeavesTheLevelWhole) {
    PlayLevel(kDetonatorLevel);
    const int crates = ActiveUnder<game::BombTNT>(*CurrentRoot());
    ASSERT_EQ(crates, 2);
    // Belongs to the level now running, so it is used only before the replay puts another in its
    // place.
    const auto* detonator = CurrentRoot()->GetComponentInChildren<game::DetonatorTNT>();
    ASSERT_TRUE(Tap("PinGate"));
    ASSERT_TRUE(RunUntil([detonator] { return detonator->IsTrigger(); }, 6)) << "she never reached the detonator";
    Seconds(0.1f);
    // Looks at the first crate found only. Replaying before the explosion tests that burning fuses
    // do not carry over into the new level.
    EXPECT_FALSE(CurrentRoot()->GetComponentInChildren<game::BombTNT>()->IsExploded()) << "the fuses still burn";
    // The crates are passed as the bomb count, which ReplayAndWin takes over Bomb2D, so each
    // BombTNT has to be found as a Bomb2D too. The last argument expects one active enemy.
    ReplayAndWin(0, 0, crates, 0, 1);
}

} // namespace
