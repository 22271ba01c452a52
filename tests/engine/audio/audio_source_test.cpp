#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/content/templates.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/support/ogg.h"
#include "engine/support/temp_folder.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using engine::AudioClip;
using engine::AudioSource;

constexpr float kFrame = 0.1f;

std::shared_ptr<AudioClip> Tone(int rate, int channels, long frames) {
    return AudioClip::FromOgg(test_support::EncodeTone(rate, channels, frames), "tone.ogg");
}

TEST(AudioClip, DecodesToTheExactLengthAndStreamsOnlyLongSounds) {
    struct Case {
        int rate, channels;
        long frames;
        bool streamed;
    };
    const Case cases[] = {
        {22050, 1, 33075, false}, {44100, 2, 4410, false}, {48000, 2, 1, false}, {8000, 1, 8000 * 11, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.frames) + " frames");
        auto clip = Tone(c.rate, c.channels, c.frames);
        EXPECT_EQ(clip->Frames(), c.frames);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), c.rate);
        EXPECT_DOUBLE_EQ(clip->Length(), double(c.frames) / c.rate);
        EXPECT_EQ(clip->Streamed(), c.streamed);
        if (!c.streamed) {
            EXPECT_EQ(clip->Samples().size(), std::size_t(c.frames * c.channels));
        }
    }
}

TEST(AudioClip, ThatIsNoOggIsAContentErrorNamingTheFile) {
    try {
        AudioClip::FromOgg("RIFF....WAVEfmt ", "sounds/Win_PP.ogg");
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("sounds/Win_PP.ogg"), std::string::npos) << e.what();
    }
}

TEST(AudioClip, LoadsOnceByContentPathAndFromATemplate) {
    test_support::TempFolder content;
    engine::Files::CreateDirectories(content / "sounds");
    engine::Files::WriteAtomic(content / "sounds" / "SFX_Click_Button.ogg", test_support::EncodeTone(22050, 1, 2205));
    const std::filesystem::path old = engine::Assets::ContentRoot();
    engine::Assets::SetContentRoot(content.Path());
    auto first = engine::Assets::Load<AudioClip>("sounds/SFX_Click_Button.ogg");
    auto& speaker = engine::Instantiate(engine::Templates::FromText(
        "name: Speaker\ncomponents:\n  - type: AudioSource\n    clip: sounds/SFX_Click_Button.ogg\n"
        "    loop: true\n    rolloff: Linear\n    maxDistance: 30\n    group: Effects\n",
        "speaker.yaml"));
    const AudioSource* source = speaker.GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip, first);
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->rolloff, engine::AudioRolloff::Linear);
    EXPECT_EQ(source->maxDistance, 30.0f);
    EXPECT_EQ(source->group, "Effects");
    EXPECT_DOUBLE_EQ(first->Length(), 0.1);
    engine::World::Main().Clear();
    engine::Templates::Clear();
    engine::Assets::Clear();
    engine::Assets::SetContentRoot(old);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetCounts();
        source = &engine::World::Main().Create("speaker").AddComponent<AudioSource>();
        source->clip = clip;
    }
    void TearDown() override {
        engine::Audio::SetPaused(false);
        engine::Clock::Main().SetTimeScale(1.0f);
        engine::World::Main().Clear();
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
    void Run(float seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i)
            engine::World::Main().Frame(kFrame);
    }

    std::shared_ptr<AudioClip> clip = Tone(8000, 1, 12000); // 1.5 s
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysForItsLengthOverPitchAndLoopsWrap) {
    struct Case {
        float pitch;
        bool loop;
        float run;
        bool playing;
        double time;
    };
    const Case cases[] = {
        {1.0f, false, 0.5f, true, 0.5},  {1.0f, false, 1.6f, false, 0.0}, {2.0f, false, 0.7f, true, 1.4},
        {2.0f, false, 0.8f, false, 0.0}, {0.5f, false, 2.0f, true, 1.0},  {1.0f, true, 2.0f, true, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pitch " + std::to_string(c.pitch) + (c.loop ? " looping" : "") + " for " + std::to_string(c.run) +
                     " s");
        source->pitch = c.pitch;
        source->loop = c.loop;
        source->Play();
        Run(c.run);
        EXPECT_EQ(source->IsPlaying(), c.playing);
        EXPECT_NEAR(source->Time(), c.time, 1e-4);
        EXPECT_NEAR(source->Progress(), c.time / 1.5, 1e-4);
        source->Stop();
    }
}

TEST_F(AudioSourceTest, PausesHoldTheClockButTheGameTimeScaleDoesNot) {
    source->Play();
    Run(0.3f);
    source->Pause();
    Run(0.5f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    EXPECT_NEAR(source->Time(), 0.3, 1e-4);
    source->UnPause();
    engine::Audio::SetPaused(true); // focus lost
    Run(0.5f);
    EXPECT_NEAR(source->Time(), 0.3, 1e-4);
    engine::Audio::SetPaused(false);
    engine::Clock::Main().SetTimeScale(0.0f); // a paused game still plays its sounds
    Run(0.2f);
    EXPECT_NEAR(source->Time(), 0.5, 1e-4);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWherePlayStartsAndSeekingMovesAPlayingClip) {
    source->SetTime(1.0);
    source->Play();
    Run(0.2f);
    EXPECT_NEAR(source->Time(), 1.2, 1e-4);
    source->SetTime(0.25);
    Run(0.1f);
    EXPECT_NEAR(source->Time(), 0.35, 1e-4);
    source->SetTime(99.0);
    Run(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEndByThemselvesAndLeaveTheMainClipAlone) {
    auto blip = Tone(8000, 1, 2400); // 0.3 s
    source->loop = true;
    source->Play();
    source->PlayOneShot(blip);
    Run(0.1f);
    source->PlayOneShot(blip, 0.5f);
    EXPECT_EQ(source->OneShotCount(), 2u);
    Run(0.2f);
    EXPECT_EQ(source->OneShotCount(), 1u);
    Run(0.1f);
    EXPECT_EQ(source->OneShotCount(), 0u);
    EXPECT_TRUE(source->IsPlaying());

    source->PlayOneShot(blip);
    source->Stop();
    EXPECT_EQ(source->OneShotCount(), 0u);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsItsSounds) {
    source->PlayOneShot(clip);
    source->Play();
    source->object().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->OneShotCount(), 0u);
    source->playOnAwake = true;
    source->object().SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALongClipStreamsThroughItsEndAndLoops) {
    if (const char* drivers = std::getenv("ALSOFT_DRIVERS"); drivers && std::string(drivers) == "null") {
        EXPECT_TRUE(engine::Audio::HasDevice()) << "the tests' silent device";
    }
    source->clip = Tone(16000, 2, 16000 * 11);
    ASSERT_TRUE(source->clip->Streamed());
    source->loop = true;
    source->spatialBlend = 1.0f;
    engine::World::Main().Create("ears").AddComponent<engine::AudioListener>();
    source->Play();
    source->SetTime(10.9);
    // In real time, so that the device uses up queued pieces and the stream refills them across the loop.
    for (int i = 0; i < 8; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        engine::World::Main().Frame(kFrame);
    }
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.7, 1e-4);
}

// Without any sound device the game runs silently: one information line, no error, and the same clocks.
TEST(AudioWithoutDevice, ClipsAndProgressHold) {
    if (!std::getenv("PP_AUDIO_CHILD")) {
        pid_t child = ::fork();
        if (child == 0) {
            ::setenv("PP_AUDIO_CHILD", "1", 1);
            ::setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            ::execl("/proc/self/exe", "engine_tests", "--gtest_filter=AudioWithoutDevice.*", nullptr);
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        return;
    }
    std::vector<std::string> lines;
    engine::Log::ResetCounts();
    int listener = engine::Log::AddListener([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    EXPECT_FALSE(engine::Audio::HasDevice());
    auto& source = engine::World::Main().Create("speaker").AddComponent<AudioSource>();
    source.clip = Tone(8000, 1, 8000);
    source.Play();
    source.PlayOneShot(source.clip);
    for (int i = 0; i < 5; ++i)
        engine::World::Main().Frame(kFrame);
    EXPECT_NEAR(source.Progress(), 0.5, 1e-4);
    EXPECT_EQ(source.OneShotCount(), 1u);
    engine::Log::RemoveListener(listener);
    engine::World::Main().Clear();
    EXPECT_EQ(lines, std::vector<std::string>{"No sound device could be opened; the game plays silently."});
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    EXPECT_EQ(engine::Log::WarningCount(), 0);
}

} // namespace
