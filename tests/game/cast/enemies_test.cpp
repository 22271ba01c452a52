// The pin-level enemies from their real templates, standing in a fixture level that is being played.
#include "engine/animation/player.h"
#include "engine/audio/audio_source.h"
#include "engine/content/templates.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/enemies/character_sound_loop.h"
#include "game/cast/enemies/enemy_level_pull_pin.h"
#include "game/elements/weapons/traps.h"
#include "game/flow/flow_fixture.h"
#include "game/levels/pin/level.h"

#include <map>
#include <string>

namespace game {
namespace {

// Play sets up the level, the enemy and the event counters, and each test calls it before using
// level, enemy or heard. The event names are told from the enemy's side: a won level puts her in
// state Win and raises BitchLose, a lost one puts her in state Lose and raises BitchWin.
class EnemiesTest : public test::FlowTest {
protected:
    /// Plays fixture level 1 with the given goal and puts the enemy of `file` into it.
    EnemyLevelPullPin& Play(const char* file = "rival", TargetLevel goal = TargetLevel::KillEnemy) {
        Open(1);
        level = Levels().currentLevel.Get();
        // The goal is set and the enemy put under the level before StartGame, so the level starts
        // with both in place.
        level->targetLevel = goal;
        enemy = engine::Instantiate(std::string_view("prefabs/cast/enemies/" + std::string(file) + ".yaml"),
                                    &level->transform())
                    .GetComponent<EnemyLevelPullPin>();
        Flow().StartGame();
        Frames(1);
        // Counting begins only after the start and one frame, so whatever was raised while the
        // level came up is not in the numbers.
        for (const char* event : {"BitchDie", "BitchWin", "BitchLose", "CheckWin"})
            heard[event] = 0;
        Observer::BitchDie.Subscribe(listener, [this] { ++heard["BitchDie"]; });
        Observer::BitchWin.Subscribe(listener, [this] { ++heard["BitchWin"]; });
        Observer::BitchLose.Subscribe(listener, [this] { ++heard["BitchLose"]; });
        Observer::CheckWin.Subscribe(listener, [this](bool) { ++heard["CheckWin"]; });
        return *enemy;
    }
    // Needs a template with at least one entry in listCollider, because front() on an empty list
    // is undefined.
    [[nodiscard]] bool BoxOn() const { return enemy->listCollider.front()->Enabled(); }

    Level* level = nullptr;
    EnemyLevelPullPin* enemy = nullptr;
    engine::Tracked listener;
    std::map<std::string, int> heard;
};

TEST_F(EnemiesTest, ARockKillsFromTheDeadlySpeedOnAndTheLevelIsWonWhenTheLastEnemyFalls) {
    EnemyLevelPullPin& rival = Play();
    auto& rock = engine::World::Main().Create("Rock").AddComponent<RockPullPin>();
    // The two speeds sit on either side of the limit: 0.74 leaves her alive with her box on, and
    // 0.75 itself already kills.
    rival.CollisionStone(rock, 0.74f);
    Frames(1);
    EXPECT_FALSE(rival.isDie);
    EXPECT_TRUE(BoxOn());
    EXPECT_EQ(Flow().gameState, GameState::PlayingGame);

    rival.CollisionStone(rock, 0.75f);
    Frames(1);
    EXPECT_TRUE(rival.isDie);
    EXPECT_FALSE(BoxOn());
    EXPECT_EQ(heard["BitchDie"], 1);
    EXPECT_EQ(Flow().gameState, GameState::WinGame);
    EXPECT_EQ(heard["BitchLose"], 0) << "a dead enemy plays no defeat";
}

TEST_F(EnemiesTest, DirtMakesAnEnemyDownWithoutKillingItAndTheLevelIsWon) {
    EnemyLevelPullPin& rival = Play();
    // Dirt sets isDirty and leaves isDie false. That is enough for the KillEnemy goal, and since
    // she is alive she still plays her defeat.
    rival.Dirty();
    EnemyLevelPullPin::Lose();
    EXPECT_TRUE(rival.isDirty);
    EXPECT_FALSE(rival.isDie);
    EXPECT_EQ(Flow().gameState, GameState::WinGame);
    EXPECT_EQ(heard["BitchLose"], 1) << "a living enemy plays her defeat when the level is won";
    EXPECT_EQ(rival.state, EnemyPullPinState::Win);
}

TEST_F(EnemiesTest, ADeadEnemyShowsNoEndingWhenTheLevelIsDecided) {
    // The Single goal keeps her death from winning the level, so the loss that follows can be
    // tried on a dead enemy.
    EnemyLevelPullPin& rival = Play("rival", TargetLevel::Single);
    rival.Die();
    Flow().OnLoseGame("Story");
    EXPECT_EQ(rival.state, EnemyPullPinState::NoState);
    EXPECT_EQ(heard["BitchWin"], 0);
    rival.Die();
    EXPECT_EQ(heard["BitchDie"], 2) << "her die sound comes again, nothing else";
}

TEST_F(EnemiesTest, TheLevelsLossMakesALivingEnemyCelebrateOnce) {
    EnemyLevelPullPin& rival = Play("rival", TargetLevel::Single);
    Flow().OnLoseGame("Story");
    EXPECT_EQ(rival.state, EnemyPullPinState::Lose);
    EXPECT_EQ(heard["BitchWin"], 1);
    // A second call while she already celebrates must leave the state as it is.
    rival.LoseWithOutLevel();
    EXPECT_EQ(rival.state, EnemyPullPinState::Lose);
}

TEST_F(EnemiesTest, IceFreezesALivingEnemyToDeath) {
    EnemyLevelPullPin& rival = Play("ex", TargetLevel::Single);
    rival.DieIce();
    EXPECT_TRUE(rival.isDie);
    EXPECT_TRUE(rival.ice->ActiveSelf());
    // The animator is switched off so that she holds her pose inside the ice.
    EXPECT_FALSE(rival.characterAnim.animator->Enabled());
    EXPECT_EQ(heard["CheckWin"], 1);
    EXPECT_FALSE(BoxOn());
}

TEST_F(EnemiesTest, ABombOnTheLootMakesTheFatThiefCelebrateAndHideHisCounterWithoutEndingTheLevel) {
    // The cast is unchecked, so it holds only while the thief_fat template carries a
    // FatThiefPullPin.
    auto& thief = static_cast<FatThiefPullPin&>(Play("thief_fat", TargetLevel::Single));
    Observer::BombThiefHolder.Raise();
    EXPECT_EQ(thief.state, EnemyPullPinState::Lose);
    EXPECT_FALSE(thief.counter->ActiveSelf());
    EXPECT_EQ(Flow().gameState, GameState::PlayingGame);
}

TEST_F(EnemiesTest, WithSoundEffectsOffAtTheStartTheVoiceStaysOffEvenWhenTheyComeOn) {
    // Must come before Play: the voice takes the setting when it starts and does not follow the
    // later change to true.
    Data::SetFxSoundState(false);
    Play("thief_thin");
    CharacterSoundLoop& voice = *enemy->characterSoundLoop;
    EXPECT_FALSE(voice.audioSource->Enabled());
    Data::SetFxSoundState(true);
    EXPECT_FALSE(voice.audioSource->Enabled());
}

TEST_F(EnemiesTest, TheVoicePicksAnotherClipEveryFewSecondsUntilTheLevelFlowSilencesIt) {
    Play("rival", TargetLevel::Single);
    CharacterSoundLoop& voice = *enemy->characterSoundLoop;
    EXPECT_TRUE(voice.audioSource->Enabled());
    EXPECT_NE(voice.audioSource->clip, nullptr);
    // Emptying the clip by hand makes the next pick visible, since a random pick could otherwise
    // bring the same clip again. The extra 0.1 s carries the wait past the interval.
    voice.audioSource->clip = nullptr;
    Seconds(voice.timeChangeSoundLoop + 0.1f);
    EXPECT_NE(voice.audioSource->clip, nullptr) << "a new clip was put on";
    Observer::DisableLoopSound.Raise();
    // The same trick the other way round: the clip stays empty only if the picking has stopped,
    // not just the sound.
    voice.audioSource->clip = nullptr;
    Seconds(voice.timeChangeSoundLoop + 0.1f);
    EXPECT_FALSE(voice.audioSource->Enabled());
    EXPECT_EQ(voice.audioSource->clip, nullptr);
}

} // namespace
} // namespace game
