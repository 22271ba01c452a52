/*
 * Plays sounds through pooled player objects and checks their states, callbacks and timing in
 * steps of a sixtieth of a second. A test puts one sound in the preset, plays it by id and
 * advances frames until the handle's object turns inactive, which marks the end. Expected
 * durations are frame counts derived from the clip's length, with a tolerance of three frames.
 * MagicAudio is given the address of the fixture's preset, so teardown resets it while that preset
 * still exists.
 */
#include "engine/audio/audio_source.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "tamsel/audio/magic_audio.h"
#include "tamsel/fixture.h"
#include "tamsel/pool/magic_pool.h"

#include <cmath>

namespace {

using Tamsel::AudioHandle;
using Tamsel::AudioState;
using Tamsel::MagicAudio;
using Tamsel::Sound;
using Tamsel::SoundLoop;

constexpr float kFrame = 1 / 60.f;

class AudioTest : public tamsel_test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Tamsel::Runtime::AutoInitialize();
        Frames(1);
        clip = engine::Assets::Load<engine::AudioClip>("sounds/Lose_PP.ogg");
        length = static_cast<float>(clip->Length());
        Install("name: Player\ncomponents: [{type: AudioSource}, {type: AudioHandle}]\n");
    }
    void TearDown() override {
        MagicAudio::ResetForTests();
        Tamsel::MagicPool::Reset();
        engine::Templates::Clear();
        // The main clock is shared between tests, and one of them stops it with a scale of 0.
        engine::Clock::Main().SetTimeScale(1);
        FrameworkTest::TearDown();
    }
    void Install(const std::string& player) {
        // The preset keeps only the template's address, so clearing the templates has to be
        // followed by another Install before anything plays.
        preset.prefab = &engine::Templates::FromText(player, "player.yaml");
        MagicAudio::InstallSoundPreset(&preset);
    }
    // Replaces the preset's list instead of adding to it, so the preset holds one sound at a time.
    // Callers set loopCount or pitch through the returned reference before they play it.
    Sound& Add(std::string id, SoundLoop loop = SoundLoop::None, float fade = 0) {
        auto s = std::make_shared<Sound>();
        s->id = std::move(id);
        s->clip = clip;
        s->loop = loop;
        s->fadeDuration = fade;
        preset.sounds = {s};
        MagicAudio::InstallSoundPreset(&preset);
        return *s;
    }
    // Frames until the handle's player went back to the pool (or the limit).
    static int FramesUntilIdle(AudioHandle& h, int limit = 2000) {
        // Counts from 1 because a frame runs before each check. A result of -1 means the player
        // was still active after the last allowed frame.
        for (int i = 1; i <= limit; ++i) {
            Frames(1, kFrame);
            if (!h.object().ActiveSelf()) return i;
        }
        return -1;
    }
    // Rounds to the nearest frame, so 0.1 s gives 6 even if the float quotient falls just below
    // it.
    static int Count(float seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }
    static void Run(float seconds) { Frames(Count(seconds), kFrame); }

    Tamsel::SoundPreset preset;
    std::shared_ptr<engine::AudioClip> clip;
    float length = 0;
};

TEST_F(AudioTest, TheFirstRegistrationOfAnIdPlays) {
    Add("hit");
    auto other = std::make_shared<Sound>();
    other->id = "hit";
    other->clip = engine::Assets::Load<engine::AudioClip>("sounds/Win_PP.ogg");
    Tamsel::SoundPreset second;
    second.sounds = {other};
    second.prefab = preset.prefab;
    MagicAudio::InstallSoundPreset(&second);
    AudioHandle* h = MagicAudio::Play("hit");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Source()->clip, clip);
    EXPECT_FLOAT_EQ(h->Source()->volume, 0.5f); // a sound without a fade keeps its starting factor
    EXPECT_EQ(MagicAudio::Play("unknown"), nullptr);
}

// The handle's onCompleted runs once per pass, the callback given to Play once after the last.
// Three passes therefore take about three clip lengths.
TEST_F(AudioTest, ACountedSoundPlaysEachPassAndFinishesOnce) {
    Add("count", SoundLoop::Number).loopCount = 3;
    int passes = 0, finished = 0;
    AudioHandle* h = MagicAudio::Play("count", [&](AudioHandle&) { ++finished; });
    // Setting this after Play is early enough, since no frame has run in between.
    h->onCompleted = [&] { ++passes; };
    const int frames = FramesUntilIdle(*h);
    EXPECT_NEAR(frames, Count(3 * length), 3);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(h->CurrentState, AudioState::Stop);
    EXPECT_EQ(Tamsel::MagicPool::GetPool(*preset.prefab)->Poolables().size(), 1u);
}

TEST_F(AudioTest, ALoopPlaysUntilStoppedAndStopsWithAFade) {
    Add("loop", SoundLoop::Loop, 0.25f);
    AudioHandle* h = MagicAudio::Play("loop");
    Run(3 * length);
    EXPECT_TRUE(h->IsPlaying());
    int stopped = 0;
    h->Stop([&] { ++stopped; });
    EXPECT_EQ(h->CurrentState, AudioState::AwaitStop);
    EXPECT_EQ(h->Length(), 0);
    h->Stop([&] { stopped += 10; }); // already stopping: neither restarted nor run
    // 0.2 s is 12 frames, short of the 15 that the 0.25 s fade needs; the next 0.1 s brings it to
    // 18 and past the end.
    Run(0.2f);
    EXPECT_EQ(h->CurrentState, AudioState::AwaitStop);
    Run(0.1f);
    EXPECT_EQ(h->CurrentState, AudioState::Stop);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(h->object().ActiveSelf());
    // After an explicit stop the pool's list is empty, whereas the counted sound that ran out by
    // itself left one entry there.
    EXPECT_TRUE(Tamsel::MagicPool::GetPool(*preset.prefab)->Poolables().empty());
}

TEST_F(AudioTest, PausedTimeDoesNotCount) {
    Add("once");
    AudioHandle* h = MagicAudio::Play("once");
    Run(1);
    h->Pause();
    EXPECT_EQ(h->CurrentState, AudioState::Pause);
    Run(5);
    EXPECT_TRUE(h->object().ActiveSelf());
    h->Resume();
    EXPECT_TRUE(h->IsPlaying());
    // One second was played before the pause, and the five paused seconds take nothing off the
    // rest.
    EXPECT_NEAR(FramesUntilIdle(*h), Count(length - 1), 3);
}

TEST_F(AudioTest, APauseWithAFadeKeepsCountingUntilItHolds) {
    Add("once", SoundLoop::None, 0.5f);
    AudioHandle* h = MagicAudio::Play("once");
    Run(1);
    h->Pause();
    // IsPause is already true during the fade, while the state is still AwaitPause.
    EXPECT_TRUE(h->IsPause());
    EXPECT_EQ(h->CurrentState, AudioState::AwaitPause);
    Run(0.6f);
    EXPECT_EQ(h->CurrentState, AudioState::Pause);
    h->Resume();
    // The half second of fade counts as played, so 1 s + 0.5 s are gone. The remaining 0.1 s of
    // the 0.6 s run was already held.
    EXPECT_NEAR(FramesUntilIdle(*h), Count(length - 1.5f), 3);
}

TEST_F(AudioTest, TheClockFollowsTheChosenTimeMode) {
    Add("once");
    engine::Clock::Main().SetTimeScale(0);
    AudioHandle* h = MagicAudio::Play("once");
    // With a time scale of 0 the sound never advances, so the search gives up after twice the
    // clip's length.
    EXPECT_EQ(FramesUntilIdle(*h, Count(length * 2)), -1);
    h->ForceStop();
    // The time scale is still 0 here; only the switch to unscaled time lets the second sound
    // finish.
    MagicAudio::ChangeTimeMode(Tamsel::TimeMode::Unscaled);
    h = MagicAudio::Play("once");
    EXPECT_NEAR(FramesUntilIdle(*h), Count(length), 3);
}

TEST_F(AudioTest, AHigherPitchFinishesSooner) {
    Add("fast").pitch = 2;
    AudioHandle* h = MagicAudio::Play("fast");
    EXPECT_NEAR(FramesUntilIdle(*h), Count(length / 2), 3);
}

TEST_F(AudioTest, AReusedPlayerStartsWithoutItsLastHoldersCallbacks) {
    Add("once");
    AudioHandle* first = MagicAudio::Play("once");
    int heard = 0;
    first->onCompleted = [&] { ++heard; };
    FramesUntilIdle(*first);
    AudioHandle* second = MagicAudio::Play("once");
    // The same pointer proves that the player was reused. The first holder's callback must then
    // stay at one call after the second sound ends.
    ASSERT_EQ(second, first);
    FramesUntilIdle(*second);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(MagicAudio::Handles().size(), 1u);
}

// The start delay runs out while the holder has paused or is stopping the sound: neither is undone.
TEST_F(AudioTest, TheStartDelayRespectsAPauseAndAStop) {
    // SetUp has already built a template under the same file name, so it is cleared before the
    // delayed one is built.
    engine::Templates::Clear();
    Install("name: Player\ncomponents: [{type: AudioSource}, {type: AudioHandle, delay: 0.5}]\n");
    Add("late", SoundLoop::None, 0);
    AudioHandle* h = MagicAudio::Play("late");
    EXPECT_EQ(h->CurrentState, AudioState::AwaitPlaying);
    h->Pause();
    Run(1);
    EXPECT_EQ(h->CurrentState, AudioState::Pause);
    EXPECT_FALSE(h->Source()->IsPlaying());
    h->Resume();
    // Resuming a sound that never started returns it to waiting for its delay, not straight to
    // Playing.
    EXPECT_EQ(h->CurrentState, AudioState::AwaitPlaying);
    Run(0.6f);
    EXPECT_EQ(h->CurrentState, AudioState::Playing);
    h->ForceStop();

    Add("late", SoundLoop::None, 1);
    // The first registration of an id wins, so the earlier "late" without a fade would still play.
    // Clearing and installing again brings in the one with the 1 s fade.
    MagicAudio::ClearAsset();
    MagicAudio::InstallSoundPreset(&preset);
    h = MagicAudio::Play("late");
    h->Stop();
    // 0.7 s is past the 0.5 s start delay but inside the 1 s fade, so a delay that ignored the
    // stop would show up as a playing source.
    Run(0.7f);
    EXPECT_EQ(h->CurrentState, AudioState::AwaitStop);
    EXPECT_FALSE(h->Source()->IsPlaying());
    Run(0.5f);
    EXPECT_EQ(h->CurrentState, AudioState::Stop);
}

} // namespace
