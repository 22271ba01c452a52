// The levels of the enemies, weapons, traps, grills, gems, snowballs, the piggy bank, the perfume and the dog, in the
// whole game through the playtest host: the wrong pin loses each, and each piece acts as a player sees it (the level
// proof plays their solutions).
#include "engine/animation/player.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/dog/dog_pull_pin.h"
#include "game/cast/enemies/enemy_level_pull_pin.h"
#include "game/elements/props/moving_props.h"
#include "game/elements/weapons/traps.h"
#include "game/elements/weapons/weapon.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"
#include "game_host.h"
#include "level_play.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Every level number these tests play, in one place.
constexpr int kHammerLevel = 16;
constexpr int kGrillLevel = 18;
constexpr int kGrayGemLevel = 20;
constexpr int kDogLevel = 22;
constexpr int kSnowballLevel = 23;
constexpr int kThievesLevel = 25;
constexpr int kRottenEggLevel = 27;
constexpr int kPerfumeLevel = 31;
constexpr int kPiggyBankLevel = 33;

namespace fs = std::filesystem;

// The tests on this fixture are written with TEST_F, so the parameter interface supplies no value
// here and each test names its own level.
class CastLevels : public test::LevelPlay, public ::testing::WithParamInterface<int> {
protected:
    // Dereferences the running pin level without a check, so PlayLevel must have succeeded first.
    // The reference belongs to that run and must not be kept across TearDown.
    static game::Level& Current() { return *game::LevelController::Instance()->currentLevel; }
};

struct WrongMove {
    int level;
    const char* pin;
    const char* why;
};

class CastWrongMoves : public CastLevels {};

TEST_F(CastWrongMoves, TheWrongPinLosesTheLevel) {
    const WrongMove moves[] = {
        {kHammerLevel, "PinLava", "the lava's chute runs down to her"},
        {kGrillLevel, "PinLeft", "the rotten sausage lands on the grill"},
        {kGrayGemLevel, "PinGray", "gray gems vanish in the sack and too few are left"},
        {kDogLevel, "PinLava", "the lava's chute runs down to the dog"},
        {kSnowballLevel, "PinSnow", "the snowballs melt to nothing in the tank and too little water is left"},
        {kThievesLevel, "PinLava", "the lava falls on her"},
        {kRottenEggLevel, "PinLava", "the lava's chute runs down to her"},
        {kPerfumeLevel, "PinTower", "the tower opened under the lava pours it down the ramp onto her"},
        {kPiggyBankLevel, "PinLava", "lava melts the piggy bank, gems and all"},
    };
    // The framework has already called SetUp once and will call TearDown after the last row.
    // Closing and reopening inside the loop keeps those calls paired and gives each row a fresh
    // game, so one lost level cannot colour the next.
    for (const WrongMove& move : moves) {
        SCOPED_TRACE(move.why);
        TearDown();
        SetUp();
        PlayLevel(move.level);
        // A pin that cannot be pulled ends the whole test, because the nine seconds of play after
        // it would prove nothing. A wrong final state is only an EXPECT, so the remaining rows
        // still run.
        ASSERT_TRUE(Pull(move.pin));
        Seconds(9);
        EXPECT_EQ(State(), game::GameState::LoseGame);
    }
}

TEST_F(CastWrongMoves, AThrownHammerThatMissesLosesTheLevelInsteadOfWaitingForEver) {
    PlayLevel(kHammerLevel);
    // The rival steps out of the hammer's line.
    Current().GetComponentInChildren<game::EnemyLevelPullPin>()->transform().SetPosition({3.6f, 20, 0});
    ASSERT_TRUE(Pull("PinHammer"));
    Seconds(5);
    // The two waits add up to the nine seconds the wrong pins get. Checking the state in between
    // shows that the level really passed through waiting for a result, and did not lose early for
    // some other cause.
    ASSERT_EQ(State(), game::GameState::WaitingResult) << "the hammer is thrown by now";
    Seconds(4);
    EXPECT_EQ(State(), game::GameState::LoseGame);
}

struct Throw {
    int level;
    const char* pin;
};

class ThrownWeapons : public test::LevelPlay, public ::testing::WithParamInterface<Throw> {};

TEST_P(ThrownWeapons, AWeaponLiesStillUntilThrownAndTumblesInFlight) {
    PlayLevel(GetParam().level);
    game::Weapon& weapon = *game::LevelController::Instance()->currentLevel->GetComponentInChildren<game::Weapon>();
    engine::Transform& spin = weapon.goRotate->transform();
    const float resting = spin.LocalEulerAngles().z;
    host->RunFrames(7);
    EXPECT_FLOAT_EQ(spin.LocalEulerAngles().z, resting) << "it does not spin while it lies in the level";
    ASSERT_TRUE(Pull(GetParam().pin));
    // Steps one frame at a time so that the angle below is read on the first frame of flight. The
    // limit of eight simulated seconds keeps a weapon that is never thrown from hanging the test;
    // the assertion after the loop then reports it.
    for (int frame = 0; frame < 8 * playtest::kFramesPerSecond && !weapon.isBeingThrown; ++frame)
        host->RunFrames(1);
    ASSERT_TRUE(weapon.isBeingThrown);
    const float thrown = spin.LocalEulerAngles().z;
    host->RunFrames(3);
    // Three frames must turn it by more than one degree. An angle that wraps still passes: from
    // 358 to 4 the difference is 354.
    EXPECT_GT(std::abs(spin.LocalEulerAngles().z - thrown), 1.0f) << "it turns over in flight";
}

INSTANTIATE_TEST_SUITE_P(Each, ThrownWeapons,
                         ::testing::Values(Throw{kHammerLevel, "PinHammer"}, Throw{kRottenEggLevel, "PinEgg"}));

TEST_F(CastWrongMoves, ARottenEggThatMeetsLavaLosesTheLevelOnce) {
    PlayLevel(kRottenEggLevel);
    int losses = 0;
    engine::Tracked listener;
    // The listener is declared after the counter its callback writes to, so it is destroyed before
    // the counter.
    game::Observer::LoseLevel.Subscribe(listener, [&losses](game::Level&) { ++losses; });
    game::RottenEgg& egg = *Current().GetComponentInChildren<game::RottenEgg>();
    // Both calls come in the same frame, with no time run between them, so the second meets an egg
    // that has just lost the level and must not announce the loss again.
    egg.TriggerWithLava();
    egg.TriggerWithLava();
    EXPECT_EQ(State(), game::GameState::LoseGame);
    EXPECT_EQ(losses, 1);
}

TEST_F(CastWrongMoves, AFrozenDogLosesWithTheLoseScreenAlthoughItsClipIsStopped) {
    PlayLevel(kDogLevel);
    game::DogPullPin& dog = *Current().GetComponentInChildren<game::DogPullPin>();
    dog.DieIce();
    EXPECT_TRUE(dog.ice->ActiveSelf());
    EXPECT_FALSE(dog.dogAnim->animator->Enabled());
    Seconds(3);
    std::string status;
    ASSERT_FALSE(host->Status(status));
    EXPECT_NE(status.find("PopupLose"), std::string::npos) << status;
}

TEST_F(CastWrongMoves, ARockHurtsTheDogOnlyFromTheDeadlySpeedOn) {
    PlayLevel(kDogLevel);
    game::DogPullPin& dog = *Current().GetComponentInChildren<game::DogPullPin>();
    // The rock is only an argument for the direct collision calls, so adding the component to the
    // level's own object is enough and nothing has to fall.
    auto& rock = Current().object().AddComponent<game::RockPullPin>();
    dog.CollisionStone(rock, 0.74f);
    Seconds(0.5f);
    EXPECT_EQ(State(), game::GameState::PlayingGame);
    // The limit is inclusive: 0.74 leaves the level playing and 0.75 loses it. The same dog serves
    // both calls, which works because the first one left it unhurt.
    dog.CollisionStone(rock, 0.75f);
    Seconds(0.5f);
    EXPECT_EQ(State(), game::GameState::LoseGame);
    EXPECT_FALSE(dog.isDieBomb) << "a rock leaves its look alone and it plays its plain loss";
}

} // namespace
