// The rooms in the whole game: the hammer level's build tutorial and a decor upgrade bought from the room
// screen, with real taps. Shots go to shots/.
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "game/flow/game_manager.h"
#include "game/rooms/room.h"
#include "game/rooms/room_controller.h"
#include "game/screens/daily/popup_daily_reward.h"
#include "game/screens/events/popup_limited_event_notification.h"
#include "game/screens/popup_controller.h"
#include "game/screens/result/popup_win.h"
#include "game/screens/rooms/popup_build_onboarding.h"
#include "game/screens/rooms/popup_room.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/room_config.h"
#include "game_host.h"
#include "platform/ads/house_ads.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// The level numbers these tests play.
constexpr int kHammerLevel = 15;
constexpr int kRoomsOpenLevel = 20;

// Each test owns a profile directory and one GameHost running on it. LaunchHome writes
// preferences, launches and clears the offers; after that the helpers press buttons by name,
// advance frames by hand and read popups or room objects from the running game. Calling Start
// again replaces the host but leaves the directory, which is how a restart is played.
class Rooms : public ::testing::Test {
protected:
    void SetUp() override {
        // Zeroed first, so the check in TearDown counts just what this test logs.
        engine::Log::ResetCounts();
        // The process id keeps test processes running side by side out of each other's profile;
        // the removal below clears a directory left under a reused id.
        profile = fs::temp_directory_path() / ("pinpolish_rooms_" + std::to_string(::getpid()));
        fs::remove_all(profile);
        fs::create_directories(profile);
        fs::create_directories("shots");
        Start();
    }
    void TearDown() override {
        // The host goes before its directory is deleted and before errors are counted, so an error
        // logged during shutdown also fails the test.
        host.reset();
        fs::remove_all(profile);
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << "errors were logged";
    }
    void Start() {
        // The old host is destroyed first; otherwise make_unique would build the new one while the
        // old still held the same profile.
        host.reset();
        playtest::HostOptions options;
        options.profile = profile;
        host = std::make_unique<playtest::GameHost>(options);
        ASSERT_FALSE(host->Prepare());
    }
    /// Launches at home at that level, past the first run, and closes the full-screen ad home offers.
    void LaunchHome(int level, int coins) {
        // Host calls return something truthy on failure, hence ASSERT_FALSE. The preferences go in
        // before Launch so that the game starts from them.
        ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
        ASSERT_FALSE(host->SetPreference("IS_FIRST_OPEN_GAME", "0"));
        ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", std::to_string(level)));
        ASSERT_FALSE(host->SetPreference("CURRENCY_TOTAL", std::to_string(coins)));
        ASSERT_FALSE(host->Launch());
        Seconds(8);
        // Up to ten rounds of 1.7 seconds. A tap that finds no Close yet is ignored and the next
        // round tries again.
        for (int tries = 0; tries < 10 && platform::HouseAds::AnyFullScreen(); ++tries) {
            Seconds(1.2f);
            Tap("Close");
            Seconds(0.5f);
        }
        ASSERT_FALSE(platform::HouseAds::AnyFullScreen());
        // Home offers the day's gift, and the winter event's teaser follows it once a launch.
        for (int tries = 0;
             tries < 2 && (Shown<game::PopupDailyReward>() || Shown<game::PopupLimitedEventNotification>()); ++tries) {
            Tap("Close");
            Seconds(0.6f);
        }
    }
    void Seconds(float s) { host->RunFrames(static_cast<int>(s * playtest::kFramesPerSecond)); }
    bool Tap(const std::string& name) {
        // Targets are read afresh on each call. False means either that no button has that name
        // now or that the host could not tap it.
        for (const playtest::Target& t : host->Targets())
            if (t.kind == "button" && t.name == name) return !host->Tap(t.x, t.y);
        return false;
    }
    template <class T> static bool Shown() {
        const T* popup = game::PopupController::Instance()->Get<T>();
        return popup && popup->object().ActiveSelf();
    }
    template <class T> bool WaitFor(float seconds) {
        // Goes one frame at a time and stops on the first frame that shows the popup, so the
        // caller can inspect it while it is still up.
        for (int frame = 0; frame < seconds * playtest::kFramesPerSecond && !Shown<T>(); ++frame)
            host->RunFrames(1);
        return Shown<T>();
    }
    static int WindowLevel() {
        return game::ConfigController::RoomConfig()
            ->GetRoomItemData(game::RoomItemName::LivingRoomWindow)
            ->CurrentLevel();
    }
    static bool WindowLookShown(int level) {
        const auto* scene = game::RoomController::Instance();
        // Level 1 looks up "LivingRoomWindow/Look1" under the first room; a look that isn't found
        // counts as not shown.
        const engine::Transform* look =
            scene->rooms[0]->transform().Find("LivingRoomWindow/Look" + std::to_string(level));
        return look && look->object().ActiveInHierarchy();
    }

    fs::path profile;
    std::unique_ptr<playtest::GameHost> host;
};

TEST_F(Rooms, TheHammerLevelRunsTheBuildTutorialAndComesBackToItsWinScreen) {
    LaunchHome(kHammerLevel, 0);
    ASSERT_FALSE(host->PlayLevel());
    const auto why = host->SolveLevel();
    ASSERT_FALSE(why) << *why;
    ASSERT_TRUE(WaitFor<game::PopupBuildOnboarding>(10)) << "the hammer reached her and the room was built";
    EXPECT_EQ(WindowLevel(), 1);
    EXPECT_TRUE(WindowLookShown(1));
    EXPECT_FALSE(Shown<game::PopupWin>());
    EXPECT_FALSE(host->Shot("shots/rooms_build_onboarding.png"));
    ASSERT_TRUE(WaitFor<game::PopupWin>(6));
    EXPECT_FALSE(Shown<game::PopupBuildOnboarding>());
    EXPECT_EQ(game::GameManager::Instance()->gameState, game::GameState::WinGame);
    // The level has already moved from 15 to 16 while the win screen is up.
    EXPECT_EQ(game::Data::CurrentLevel(), kHammerLevel + 1);
}

TEST_F(Rooms, ADecorUpgradeIsPaidOnceShowsItsSmokeAndIsKeptAfterARestart) {
    LaunchHome(kRoomsOpenLevel, 500);
    ASSERT_TRUE(Tap("Build"));
    Seconds(0.6f);
    ASSERT_TRUE(Shown<game::PopupRoom>());
    // Read before the purchase, so the balances below are compared with the price asked at the
    // window's old level.
    const int price =
        game::ConfigController::RoomConfig()->GetRoomItemData(game::RoomItemName::LivingRoomWindow)->GetCoinUpgrade();
    EXPECT_FALSE(host->Shot("shots/rooms_screen.png"));

    ASSERT_TRUE(Tap("LivingRoomWindow"));
    // No frame runs between the two taps, so the first must take the button away at once; a second
    // purchase can't slip in.
    ASSERT_FALSE(Tap("LivingRoomWindow")) << "the screen steps aside while the new look appears";
    Seconds(0.3f);
    EXPECT_FALSE(host->Shot("shots/rooms_upgrade_smoke.png"));
    EXPECT_EQ(game::Data::CurrencyTotal(), 500 - price);
    EXPECT_TRUE(WindowLookShown(1));
    Seconds(1);
    ASSERT_TRUE(Shown<game::PopupRoom>());
    EXPECT_EQ(game::Data::CurrencyTotal(), 500 - price) << "paid once";

    ASSERT_TRUE(Tap("Home"));
    Seconds(1);
    // Same profile, new host, and no preferences written this time: the balance and window level
    // below can come only from what the game saved.
    Start();
    ASSERT_FALSE(host->Launch());
    Seconds(8);
    EXPECT_EQ(game::Data::CurrencyTotal(), 500 - price);
    EXPECT_EQ(WindowLevel(), 1);
    EXPECT_TRUE(WindowLookShown(1));
    // Checked with the line above, this shows the new look replaced the old one instead of being
    // laid over it.
    EXPECT_FALSE(WindowLookShown(0));
}

} // namespace
