/*
 * Raises game events and calls the sound controller directly, then reads what its three audio
 * sources (music, cut scene and effects) are doing. The fixture puts the sound table into the
 * config, builds the sound prefab and records every logged warning, which is how tests learn that
 * a sound was looked up and not found. The table is a shared asset, so a test that edits its
 * entries keeps a copy and puts it back. Delays and cue windows are checked by letting frames
 * pass.
 */
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/fixture.h"
#include "engine/storage/preferences.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"

#include <string>
#include <vector>

namespace game {
namespace {

class SoundTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::DeleteAll();
        // The listener writes into this fixture, so TearDown has to remove it before the fixture
        // is gone.
        warnings = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) heard.emplace_back(text);
        });
        auto& services = engine::World::Main().Create("Services");
        // Kept inactive while the config component is added, so that its sound table is already
        // set when the object is switched on.
        services.SetActive(false);
        services.AddComponent<ConfigController>().soundConfig = Table();
        services.SetActive(true);
        // Comes after the config, so the table is in place before the sound controller exists.
        engine::Instantiate(engine::Templates::Load("prefabs/services/sound.yaml"));
        sound = SoundController::Instance();
        Frames(1);
    }
    void TearDown() override {
        engine::Log::RemoveListener(warnings);
        // Overrides sit in the shared table and would otherwise change which clip a later test
        // hears.
        Table()->ClearLimitedEventTemporarySoundData();
        engine::Preferences::DeleteAll();
        EngineTest::TearDown();
    }
    // Tests change the table through this call and expect the controller to notice, so they rely
    // on each load giving the same object.
    static std::shared_ptr<SoundConfig> Table() {
        return engine::Assets::Load<SoundConfig>("sounds/sound_config.yaml");
    }
    engine::AudioSource& Music() const { return *sound->backgroundAudio; }
    engine::AudioSource& CutScene() const { return *sound->cutSceneAudio; }
    engine::AudioSource& Effects() const { return *sound->fxAudio; }
    /// How many effects a raise starts at once.
    int Plays(engine::Event<>& event) const {
        // The count grows over the whole test, so only the difference tells what this raise did.
        // No frame runs in between, so a delayed sound is not counted.
        const auto before = Effects().OneShotCount();
        event.Raise();
        return static_cast<int>(Effects().OneShotCount() - before);
    }
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    SoundController* sound = nullptr;
    int warnings = 0;
    std::vector<std::string> heard;
};

// The window runs from the last sound that was heard, not from the last raise. The raise at 0.3 s
// is held back; the one at 0.6 s comes only 0.3 s after it and still sounds.
TEST_F(SoundTest, BurstsOfACueAreHeardOnceAWindow) {
    EXPECT_EQ(Plays(Observer::BombExplosion), 1);
    Wait(0.3f);
    EXPECT_EQ(Plays(Observer::BombExplosion), 0);
    Wait(0.3f);
    EXPECT_EQ(Plays(Observer::BombExplosion), 1);

    EXPECT_EQ(Plays(Observer::BallSuccess), 1);
    EXPECT_EQ(Plays(Observer::ColorBallArchived), 0) << "the two ball cues share their window";
    EXPECT_EQ(Plays(Observer::LavaMelt), 1);
    EXPECT_EQ(Plays(Observer::LavaCollisionWater), 1) << "the two lava cues do not";
    EXPECT_EQ(Plays(Observer::SoundMovePullPin), 1);
    EXPECT_EQ(Plays(Observer::SoundMovePullPin), 1) << "pins are never held back";
}

TEST_F(SoundTest, EveryCueHasItsSound) {
    for (engine::Event<>* cue : {&Observer::ShowPopupWin, &Observer::RatEat, &Observer::ClaimReward,
                                 &Observer::WheelSpinning, &ChallengeObserver::OnTriggerGrayLipstick})
        EXPECT_EQ(Plays(*cue), 1);
    // A cue without an entry or a clip in the table would have left a warning here.
    EXPECT_TRUE(heard.empty());
}

TEST_F(SoundTest, MusicGoesOnWhenAskedForAgainAndTheCutSceneSilencesIt) {
    sound->PlayBackground(SoundType::BG_Home);
    Wait(0.5f);
    const double playedFor = Music().Time();
    sound->PlayBackground(SoundType::BG_Home);
    // Starting the clip again would have put its time back to zero.
    EXPECT_DOUBLE_EQ(Music().Time(), playedFor);
    EXPECT_TRUE(Music().IsPlaying());

    // Music and cut scene give way to each other: starting one stops the other. The music source
    // also loses its clip, not just its playback.
    sound->PlayCutScene(SoundType::BG_Scene_1);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(Music().clip, nullptr);
    EXPECT_EQ(CutScene().clip->Name(), "sounds/BG_Scene_1.ogg");
    EXPECT_TRUE(CutScene().IsPlaying());
    sound->PlayBackground(SoundType::BG_Ingame);
    EXPECT_FALSE(CutScene().IsPlaying());
    EXPECT_EQ(Music().clip->Name(), "sounds/BG_Ingame.ogg");
}

TEST_F(SoundTest, TheSwitchesMuteTheirChannelsYetCompletionsStillRun) {
    Data::SetBgSoundState(false);
    Data::SetFxSoundState(false);
    EXPECT_TRUE(Music().mute);
    EXPECT_TRUE(CutScene().mute);
    EXPECT_TRUE(Effects().mute);

    int done = 0;
    sound->PlayFX(SoundType::Win_PP, [&] { ++done; }); // 1.93 s long
    // The completion follows the length of the clip, not whether it can be heard: at 1.8 s the
    // 1.93 s clip is still going, at 2.1 s it is over, all with the effects muted.
    Wait(1.8f);
    EXPECT_EQ(done, 0);
    Wait(0.3f);
    EXPECT_EQ(done, 1);

    Data::SetBgSoundState(true);
    EXPECT_FALSE(Music().mute);
    // The two switches are separate; bringing the music back leaves the effects silent.
    EXPECT_TRUE(Effects().mute);
    sound->MuteMusic();
    EXPECT_TRUE(Music().mute);
    sound->EnableMusic();
    EXPECT_FALSE(Music().mute);
}

TEST_F(SoundTest, TheEventsOwnClipIsPlayedUntilTheOverridesAreCleared) {
    auto table = Table();
    table->AddLimitedEventTemporarySoundData(SoundType::BG_Home,
                                             {engine::Assets::Load<engine::AudioClip>("sounds/BG_Scene_9.ogg")});
    sound->PlayBackground(SoundType::BG_Home);
    EXPECT_EQ(Music().clip->Name(), "sounds/BG_Scene_9.ogg");
    table->ClearLimitedEventTemporarySoundData();
    // The same sound type is asked for while its old clip is still set. Unlike a plain repeat,
    // which goes on playing, this must switch, so the type alone cannot decide that nothing has
    // changed.
    sound->PlayBackground(SoundType::BG_Home);
    EXPECT_EQ(Music().clip->Name(), "sounds/BG_Home.ogg");
}

TEST_F(SoundTest, AMissingSoundIsAWarningAndNothingElse) {
    auto table = Table();
    // A full copy, because the next line empties the table that other tests load as well.
    const auto kept = table->soundData;
    table->soundData.clear();
    // An entry without clips is a different failure from no entry at all, and each has its own
    // warning text.
    table->soundData.push_back(SoundData{SoundType::SFX_Cut, {}});
    int done = 0;
    sound->PlayFX(SoundType::SFX_Phone, [&] { ++done; });
    sound->PlayFX(SoundType::SFX_Cut, [&] { ++done; });
    sound->PlayBackground(SoundType::BG_Home);
    table->soundData = kept;
    Wait(1);
    // A completion belongs to a sound that played; here none did, so neither callback may run even
    // after a second.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Effects().OneShotCount(), 0u);
    EXPECT_EQ(heard, (std::vector<std::string>{"<color=Red>Missing SFX_Phone</color>",
                                               "<color=Red>Missing SFX_Cut clip</color>",
                                               "<color=Red>Missing BG_Home</color>"}));
}

TEST_F(SoundTest, TheMusicIsQuieterWhileAResultShows) {
    auto& flow = engine::World::Main().Create("Flow").AddComponent<GameManager>();
    flow.SetEnabled(false); // the flow itself is not under test
    // Each case sets the music volume, runs one frame and reads it again. A result lowers full
    // volume to 0.3 but leaves 0.5 alone, while preparing or playing brings it back to 1. The cut
    // scene's volume stays at 1 throughout.
    const struct {
        GameState state;
        float before, after;
    } cases[] = {{GameState::WinGame, 1, 0.3f},     {GameState::LoseGame, 1, 0.3f},   {GameState::PlayingGame, 0.3f, 1},
                 {GameState::PrepareGame, 0.5f, 1}, {GameState::WinGame, 0.5f, 0.5f}, {GameState::WaitingResult, 1, 1}};
    for (const auto& c : cases) {
        flow.gameState = c.state;
        Music().volume = c.before;
        Frames(1);
        EXPECT_FLOAT_EQ(Music().volume, c.after) << engine::EnumName(c.state) << " from " << c.before;
        EXPECT_FLOAT_EQ(CutScene().volume, 1.0f);
    }
}

TEST_F(SoundTest, APinLevelsResultSoundsForTheWomanButNotForTheDog) {
    auto& levels = engine::World::Main().Create("Levels").AddComponent<LevelController>();
    auto& level = engine::World::Main().Create("Level").AddComponent<Level>();
    levels.currentLevel = &level;
    const auto kept = Table()->soundData;
    Table()->soundData.clear(); // every play then names its sound in a warning
    const struct {
        TypePlayer player;
        TargetLevel target;
        int dating;
        // Null stands for no sound expected at all.
        const char* heard;
    } cases[] = {{TypePlayer::Character, TargetLevel::Multi, 0, "Win_PP"},
                 {TypePlayer::Character, TargetLevel::DatingGroup, 1, "Win_PP"},
                 {TypePlayer::Character, TargetLevel::DatingGroup, 0, "Win_DatingBad"},
                 {TypePlayer::Dog, TargetLevel::Multi, 0, nullptr}};
    for (const auto& c : cases) {
        heard.clear();
        level.typePlayer = c.player;
        level.targetLevel = c.target;
        // The dating value counts only for the DatingGroup target: there 0 picks the bad-date
        // sound, while Multi with 0 still gets the ordinary one.
        level.SetValueWhenWinDating(c.dating);
        Observer::WinLevel.Raise(level);
        EXPECT_EQ(heard, c.heard ? std::vector<std::string>{fmt::format("<color=Red>Missing {}</color>", c.heard)}
                                 : std::vector<std::string>{});
        // Emptied so that the win's warning is not counted as the loss's. The win is heard at
        // once, the loss only after its delay.
        heard.clear();
        Observer::LoseLevel.Raise(level);
        Wait(0.75f);
        EXPECT_TRUE(heard.empty()) << "the loss sounds 0.8 s later";
        // 45 frames have passed and 6 more make 51, just beyond the 48 frames of the 0.8 s delay.
        Wait(0.1f);
        EXPECT_EQ(heard.size(), c.player == TypePlayer::Dog ? 0u : 1u);
    }
    Table()->soundData = kept;
}

} // namespace
} // namespace game
