#pragma once
// The whole game on a fresh profile of its own, launched straight into one story level, as the level play tests
// need it: they pull pins by name with real taps and read the level flow's state.
#include "engine/content/assets.h"
#include "engine/core/log.h"
#include "game/flow/game_manager.h"
#include "game_host.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace test {

class LevelPlay : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpProfile();
        StartHost({});
    }
    /// Names the fixture's profile; a fixture that starts its own hosts calls only this in its SetUp.
    void SetUpProfile() {
        engine::Log::ResetCounts();
        profile = std::filesystem::temp_directory_path() / ("pinpolish_level_play_" + std::to_string(::getpid()));
    }
    /// Starts the game afresh on the fixture's profile, with these options (seed, frame size) but for the profile.
    void StartHost(playtest::HostOptions options) {
        host.reset();
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(profile);
        options.profile = profile;
        host = std::make_unique<playtest::GameHost>(options);
        ASSERT_FALSE(host->Prepare());
    }
    void TearDown() override {
        host.reset();
        std::filesystem::remove_all(profile);
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << "errors were logged";
    }
    /// Launches past the first-start intro and home into level `number`.
    void PlayLevel(int number) {
        ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
        ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", std::to_string(number)));
        ASSERT_FALSE(host->Launch());
        ASSERT_FALSE(host->PlayLevel());
    }
    void Seconds(float s) { host->RunFrames(static_cast<int>(s * playtest::kFramesPerSecond)); }
    /// Taps the pin of that name where a finger reaches it; false when none can be reached.
    bool Pull(const std::string& pin) {
        for (const playtest::Target& t : host->Targets())
            if (t.kind == "pin" && t.name == pin) return !host->Tap(t.x, t.y);
        return false;
    }
    static game::GameState State() { return game::GameManager::Instance()->gameState; }

    /// How the host is started; a test's constructor may set the frame size or the wall clock.
    playtest::HostOptions options;
    std::filesystem::path profile;
    std::unique_ptr<playtest::GameHost> host;
};

/// A phone's frame size in pixels.
struct Phone {
    int width, height;
};

/// LevelPlay on the phone that is the test's parameter.
class PhonePlay : public LevelPlay, public ::testing::WithParamInterface<Phone> {
protected:
    void SetUp() override {
        SetUpProfile();
        playtest::HostOptions phone;
        phone.width = GetParam().width;
        phone.height = GetParam().height;
        StartHost(phone);
    }
};

/// Names a test case after its phone, as "442x960".
inline std::string PhoneName(const ::testing::TestParamInfo<Phone>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

} // namespace test
