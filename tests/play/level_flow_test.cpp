// The level flow in the whole game, through the playtest host: the first launch plays level one straight after
// the loading screen, a later launch opens home, and real taps pull a pin and start the level.
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "finished_level.h"
#include "game/cast/woman/woman_pull_pin.h"
#include "game/elements/pins/pull_pin2d.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/screens/daily/popup_daily_reward.h"
#include "game/screens/events/popup_limited_event_notification.h"
#include "game/screens/home/popup_home.h"
#include "game/screens/popup_controller.h"
#include "game/screens/result/popup_win.h"
#include "game/state/data.h"
#include "game_host.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class LevelFlow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetCounts();
        profile = fs::temp_directory_path() / ("pinpolish_level_flow_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(profile);
        fs::create_directories(profile);
        playtest::HostOptions options;
        options.profile = profile;
        host = std::make_unique<playtest::GameHost>(options);
        ASSERT_FALSE(host->Prepare());
    }
    void TearDown() override {
        host.reset();
        fs::remove_all(profile);
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << "errors were logged";
    }
    void Seconds(float s) { host->RunFrames(static_cast<int>(s * playtest::kFramesPerSecond)); }
    /// Taps the first target of that kind and name; false when there is none.
    bool TapTarget(const std::string& kind, const std::string& name) {
        for (const playtest::Target& t : host->Targets())
            if (t.kind == kind && t.name == name) return !host->Tap(t.x, t.y);
        return false;
    }
    static game::GameManager& Flow() { return *game::GameManager::Instance(); }
    static int PinsPulled() {
        return game::PullPin2D::CountDragged(game::LevelController::Instance()->currentLevel->object());
    }

    fs::path profile;
    std::unique_ptr<playtest::GameHost> host;
};

TEST_F(LevelFlow, AFirstLaunchGoesFromTheLoadingScreenIntoLevelOneWhereATapPullsItsPin) {
    ASSERT_FALSE(host->Launch());
    Seconds(8);
    ASSERT_NE(game::GameManager::Instance(), nullptr);
    // The first-start intro plays first.
    for (int frame = 0; frame < 20 * playtest::kFramesPerSecond && !game::GameManager::IsPlaying(); ++frame)
        host->RunFrames(1);
    Seconds(1);
    EXPECT_EQ(Flow().gameState, game::GameState::PlayingGame);
    EXPECT_EQ(game::Data::CurrentLevel(), 1);
    ASSERT_TRUE(game::LevelController::Instance()->currentLevel);
    EXPECT_EQ(PinsPulled(), 0);
    ASSERT_TRUE(TapTarget("pin", "PinWater"));
    Seconds(1.5f);
    EXPECT_EQ(PinsPulled(), 1);
}

TEST_F(LevelFlow, ALaterLaunchOpensHomeAndItsPlayButtonStartsTheLevelBehindTheCurtain) {
    ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
    ASSERT_FALSE(host->Launch());
    Seconds(8);
    ASSERT_NE(game::GameManager::Instance(), nullptr);
    EXPECT_EQ(Flow().gameState, game::GameState::PrepareGame);
    const auto* home = game::PopupController::Instance()->Get<game::PopupHome>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->object().ActiveSelf());
    // Home opens with the native full-screen ad over it; the player closes it first.
    ASSERT_TRUE(TapTarget("button", "Close"));
    Seconds(0.5f);
    // Then the day's gift, and the winter event's teaser after it; the player closes both.
    for (int tries = 0; tries < 2; ++tries) {
        const auto& popups = *game::PopupController::Instance();
        const bool offered = popups.Get<game::PopupDailyReward>()->object().ActiveSelf() ||
                             popups.Get<game::PopupLimitedEventNotification>()->object().ActiveSelf();
        if (!offered) break;
        ASSERT_TRUE(TapTarget("button", "Close"));
        Seconds(0.6f);
    }
    ASSERT_TRUE(TapTarget("button", "Play"));
    Seconds(1.5f);
    EXPECT_EQ(Flow().gameState, game::GameState::PlayingGame);
    EXPECT_FALSE(home->object().ActiveSelf());
    EXPECT_TRUE(game::LevelController::Instance()->currentLevel->object().ActiveSelf());
}

} // namespace

// After the win screen's Continue, the first frame without that screen already shows the next level finished: the
// new level in play, every pin in its skin and her at full weight in one of her clips, never the rest pose she has
// before any clip, nor the won level bare behind a hidden screen.
TEST_F(LevelFlow, TheFirstFrameAfterContinueShowsTheNextLevelFinished) {
    ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
    ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", "5"));
    ASSERT_FALSE(host->Launch());
    Seconds(1);
    ASSERT_FALSE(host->PlayLevel());
    Seconds(2);
    ASSERT_FALSE(host->SolveLevel());
    const auto& win = game::PopupController::Instance()->Get<game::PopupWin>()->object();
    for (int frame = 0; frame < 20 * playtest::kFramesPerSecond && !win.ActiveSelf(); ++frame)
        host->RunFrames(1);
    ASSERT_TRUE(win.ActiveSelf()) << "level 5 is won";
    Seconds(2);
    ASSERT_TRUE(TapTarget("button", "Continue"));
    for (int frame = 0; frame < 5 * playtest::kFramesPerSecond && win.ActiveSelf(); ++frame)
        host->RunFrames(1);
    ASSERT_FALSE(win.ActiveSelf()) << "Continue goes on";

    EXPECT_EQ(game::Data::CurrentLevel(), 6);
    EXPECT_EQ(Flow().gameState, game::GameState::PlayingGame);
    const game::Level* level = game::LevelController::Instance()->currentLevel.Get();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->object().GetComponentInChildren<game::WomanPullPin>(), nullptr) << "level 6 has her in it";
    test::ExpectDrawnFinished(level->object());
}
