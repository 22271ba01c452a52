#pragma once
// The whole game on a fresh profile in a window of one phone's shape, for the tests that check screens at each
// shape the game is drawn for. Every case starts a fresh device: the stand-in services forget their ads and
// answers, and the case fails on any logged error.
#include "engine/core/log.h"
#include "game/flow/game_manager.h"
#include "game/screens/popup_controller.h"
#include "game_host.h"
#include "platform/ads/ad_network.h"
#include "platform/ads/house_ads.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"
#include "tamsel/ads/advertising.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace test {

struct Shape {
    int width, height;
};

/// "442x960": names a case of a suite run at several shapes.
inline std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class PhoneGame : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        ForgetServices();
        engine::Log::ResetCounts();
        const std::string suite = ::testing::UnitTest::GetInstance()->current_test_suite()->name();
        profile = std::filesystem::temp_directory_path() /
                  ("pinpolish_" + suite.substr(suite.find('/') + 1) + "_" + std::to_string(::getpid()) + "_" + Size());
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(profile);
        Start();
    }
    void TearDown() override {
        host.reset();
        ForgetServices();
        std::filesystem::remove_all(profile);
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << "errors were logged";
    }
    /// The stand-ins keep their ads and answers across runs of one process.
    static void ForgetServices() {
        platform::AdNetwork::Reset();
        platform::HouseAds::Reset();
        platform::Later::Reset();
        Tamsel::Monetization::Advertising::ResetForTests();
        platform::Services::Reset();
    }
    /// A new game on the same profile, prepared but not launched: a restart when one ran before.
    void Start() {
        host.reset();
        playtest::HostOptions options;
        options.profile = profile;
        options.width = GetParam().width;
        options.height = GetParam().height;
        host = std::make_unique<playtest::GameHost>(options);
        ASSERT_FALSE(host->Prepare());
    }
    /// Past the intro and the first run, at that level; the next launch opens home.
    void StartAtLevel(int level) {
        ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
        ASSERT_FALSE(host->SetPreference("IS_FIRST_OPEN_GAME", "0"));
        ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", std::to_string(level)));
    }
    /// Launches, waits for home and closes what it offers at once (a full-screen ad, the day's gift, a teaser).
    void LaunchHome() {
        ASSERT_FALSE(host->Launch());
        Seconds(8);
        ASSERT_NE(game::GameManager::Instance(), nullptr);
        host->CloseHomeOffers();
        ASSERT_FALSE(platform::HouseAds::AnyFullScreen());
    }
    [[nodiscard]] std::string Size() const {
        return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }
    void Seconds(float s) { host->RunFrames(static_cast<int>(s * playtest::kFramesPerSecond)); }
    /// Saves the frame to shots/NAME_SHAPE.png.
    void Shot(const std::string& name) {
        std::filesystem::create_directories("shots");
        EXPECT_FALSE(host->Shot("shots/" + name + "_" + Size() + ".png"));
    }
    /// The button of that name a finger can reach now, or nullptr.
    const playtest::Target* Find(const std::string& name) {
        targets = host->Targets();
        for (const playtest::Target& t : targets)
            if (t.kind == "button" && t.name == name) return &t;
        return nullptr;
    }
    /// Taps the button through the real hit test; false when no such button can be reached.
    bool TapButton(const std::string& name) {
        const playtest::Target* t = Find(name);
        return t && !host->Tap(t->x, t->y);
    }
    template <class T> static T* Screen() { return game::PopupController::Instance()->Get<T>(); }
    template <class T> static bool Shown() {
        const T* popup = Screen<T>();
        return popup && popup->object().ActiveSelf();
    }

    std::filesystem::path profile;
    std::unique_ptr<playtest::GameHost> host;
    std::vector<playtest::Target> targets;
};

} // namespace test
