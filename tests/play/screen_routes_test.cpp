// Between and over the levels in the whole game: how the woman idles in her room before and after her rooms
// open, and where the shop's quest and event buttons and the in-level task button lead, with real taps.
#include "engine/animation/player.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/screens/challenge/challenge_screens.h"
#include "game/screens/events/popup_limited_event.h"
#include "game/screens/home/popup_home.h"
#include "game/screens/in_game/popup_in_game.h"
#include "game/screens/popup_controller.h"
#include "game/screens/shop/popup_shop.h"
#include "game/screens/tasks/popup_task.h"
#include "game/screens/teasers/teasers.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/item_config.h"
#include "game/wardrobe/women_anim_in_home.h"
#include "game_host.h"
#include "level_play.h"
#include "platform/ads/ad_network.h"
#include "platform/ads/house_ads.h"
#include "platform/journal/journal.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"
#include "tamsel/ads/advertising.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Adds home launches, taps by button name and popup checks to LevelPlay, which supplies the host,
// Seconds and StartHost. The cases drive the game through these and then read its live objects,
// its state or its journal.
class ScreenRoutes : public test::LevelPlay {
protected:
    /// The stand-ins keep their ads across runs of one process; each case starts on a fresh device.
    void SetUp() override {
        // These are static, process-wide states that a new host would not clear by itself. They
        // are reset before the base set-up, so whatever it starts finds them empty.
        platform::AdNetwork::Reset();
        platform::HouseAds::Reset();
        platform::Later::Reset();
        Tamsel::Monetization::Advertising::ResetForTests();
        platform::Services::Reset();
        LevelPlay::SetUp();
    }
    void LaunchHome(int level) {
        ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
        ASSERT_FALSE(host->SetPreference("IS_FIRST_OPEN_GAME", "0"));
        ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", std::to_string(level)));
        ASSERT_FALSE(host->Launch());
        Seconds(8);
        host->CloseHomeOffers();
        ASSERT_TRUE(Shown<game::PopupHome>());
    }
    bool Tap(const std::string& name) {
        for (const playtest::Target& t : host->Targets())
            if (t.kind == "button" && t.name == name) return !host->Tap(t.x, t.y);
        return false;
    }
    /// Waits, as a player would, until the button can be pressed (a video button waits for its video).
    bool TapWhenReady(const std::string& name, float seconds = 30) {
        for (int frame = 0; frame < seconds * playtest::kFramesPerSecond; ++frame) {
            if (Tap(name)) return true;
            host->RunFrames(1);
        }
        return false;
    }
    template <class T> static bool Shown() {
        // A popup the controller doesn't have counts as not shown, so callers can test before they
        // dereference.
        const T* popup = game::PopupController::Instance()->Get<T>();
        return popup && popup->object().ActiveSelf();
    }
    /// The clip the woman standing at home is playing now.
    static std::string HomeClip() {
        const auto* idles = engine::World::Main().FindObjectOfType<game::WomenAnimInHome>();
        const engine::Object* model = engine::World::Main().FindObject("WomanHome");
        const auto* player = model ? model->GetComponentInChildren<engine::AnimationPlayer>() : nullptr;
        // Any missing link in the chain gives "nothing", so a comparison fails with readable text
        // instead of following a null pointer.
        if (!idles || !player || !player->Current()) return "nothing";
        return player->Current()->Clip().name;
    }
};

// Levels 11 and 12 are the two sides of the change, so the case launches once at each.
TEST_F(ScreenRoutes, BeforeHerRoomsOpenSheStandsSadAndAfterSheTakesTheSecondRelaxedIdleEveryFewSeconds) {
    LaunchHome(11);
    EXPECT_EQ(HomeClip(), "idleStandSad");
    // Longer than the four seconds after which the relaxed idle switches, so a sad idle that
    // rotated the same way would be caught.
    Seconds(6);
    EXPECT_EQ(HomeClip(), "idleStandSad") << "the sad idle holds";

    StartHost({});
    LaunchHome(12);
    // Four seconds in the first relaxed idle, then the second once, then back to the first.
    bool sawFirst = false, sawSecond = false, backToFirst = false;
    for (int frame = 0; frame < 12 * playtest::kFramesPerSecond; ++frame) {
        host->RunFrames(1);
        const std::string clip = HomeClip();
        // The flags accept the clips only in order. The first idleStandHappy sets sawFirst;
        // idleRelax then sets sawSecond, but only if sawFirst is already true; the next
        // idleStandHappy finds sawSecond set and marks backToFirst. A watch that begins in the
        // middle of idleRelax therefore waits for a full round.
        if (clip == "idleStandHappy") (sawSecond ? backToFirst : sawFirst) = true;
        if (clip == "idleRelax") sawSecond = sawFirst;
        // Checked on every frame, so a single frame of another clip, or of "nothing", fails the
        // case.
        ASSERT_TRUE(clip == "idleStandHappy" || clip == "idleRelax") << clip;
    }
    EXPECT_TRUE(sawFirst && sawSecond && backToFirst);
}

TEST_F(ScreenRoutes, TheShopsQuestButtonOpensTheTasksAndItsEventButtonOpensTheEventWhoseBackLeadsToTheShop) {
    LaunchHome(70);
    ASSERT_TRUE(Tap("Shop"));
    Seconds(1);
    ASSERT_TRUE(Shown<game::PopupShop>());

    ASSERT_TRUE(Tap("Task")) << "a top the tasks give shows its quest button";
    Seconds(1);
    EXPECT_TRUE(Shown<game::PopupTask>());
    ASSERT_TRUE(Tap("Close"));
    Seconds(1);
    EXPECT_FALSE(Shown<game::PopupTask>());
    ASSERT_TRUE(Shown<game::PopupShop>());

    // The event's top stands further down the grid: its cell is pressed as its button would press it.
    game::SkinShopItem* eventCell = nullptr;
    auto* shop = game::PopupController::Instance()->Get<game::PopupShop>();
    // Cells without item data are skipped. If several cells belong to the event, the last one is
    // kept.
    for (auto* cell : shop->object().GetComponentsInChildren<game::SkinShopItem>())
        if (cell->itemData && cell->itemData->buyType == game::BuyType::LimitedEvent) eventCell = cell;
    ASSERT_NE(eventCell, nullptr);
    // The direct call below would work even on a hidden button, so its visibility is checked
    // separately.
    ASSERT_TRUE(eventCell->btnLimitedEvent->ActiveSelf());
    eventCell->OnClickLimitedEvent();
    Seconds(1);
    ASSERT_TRUE(Shown<game::PopupLimitedEvent>());
    ASSERT_TRUE(Tap("Close"));
    Seconds(1);
    EXPECT_FALSE(Shown<game::PopupLimitedEvent>());
    EXPECT_TRUE(Shown<game::PopupShop>()) << "back from the event returns to the shop";
    EXPECT_FALSE(Shown<game::PopupHome>());

    // Opened from home, the same back goes home.
    ASSERT_TRUE(Tap("Back"));
    Seconds(1);
    ASSERT_TRUE(Tap("Event"));
    Seconds(1);
    ASSERT_TRUE(Shown<game::PopupLimitedEvent>());
    ASSERT_TRUE(Tap("Close"));
    Seconds(1);
    EXPECT_TRUE(Shown<game::PopupHome>());
}

// Level 15 lies below 19, where the next test first sees the level's task button. The shop's
// button can still be tapped here; the tap must simply leave the shop open and the tasks closed.
TEST_F(ScreenRoutes, BelowTheTasksLevelTheShopsQuestButtonDoesNothing) {
    LaunchHome(15);
    ASSERT_TRUE(Tap("Shop"));
    Seconds(1);
    ASSERT_TRUE(Tap("Task"));
    Seconds(1);
    EXPECT_FALSE(Shown<game::PopupTask>());
    EXPECT_TRUE(Shown<game::PopupShop>());
}

TEST_F(ScreenRoutes, FromTheTasksLevelTheLevelsTaskButtonOpensTheTasksOverThePlayAndTheHandPointsAtItOnce) {
    // One row for each side of the threshold and one beyond it: at 18 neither the button nor the
    // hand shows, at 19 both do, and at 20 the button stays without the hand.
    struct Case {
        int level;
        bool button, hand;
    };
    for (const Case c : {Case{18, false, false}, Case{19, true, true}, Case{20, true, false}}) {
        // Adds the level to every failure message in this round, since the three cases share the
        // same lines.
        SCOPED_TRACE("level " + std::to_string(c.level));
        StartHost({});
        ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
        ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", std::to_string(c.level)));
        ASSERT_FALSE(host->Launch());
        ASSERT_FALSE(host->PlayLevel());
        const auto* screen = game::PopupController::Instance()->Get<game::PopupInGame>();
        // Also guards the pointer above: Shown is false for a null popup, so the lines below
        // dereference it only when it exists.
        ASSERT_TRUE(Shown<game::PopupInGame>());
        EXPECT_EQ(screen->buttonTask->ActiveSelf(), c.button);
        EXPECT_EQ(screen->handTaskTutorial->ActiveSelf(), c.hand);
        // At level 18 there is no button to tap, so the rest of the round doesn't apply.
        if (!c.button) continue;
        ASSERT_TRUE(Tap("Task"));
        Seconds(1);
        EXPECT_TRUE(Shown<game::PopupTask>());
        ASSERT_TRUE(Tap("Close"));
        Seconds(1);
        EXPECT_FALSE(Shown<game::PopupTask>());
        EXPECT_FALSE(screen->handTaskTutorial->ActiveSelf()) << "the screen has been opened";
        // Closing the tasks must hand back a level still in play, not one ended or left for home.
        EXPECT_EQ(game::GameManager::Instance()->gameState, game::GameState::PlayingGame);
    }
}

TEST_F(ScreenRoutes, TheChallengesTeaserOpensAtItsLevelOverThePlayAndTheLadderGoesBackIntoTheLevel) {
    // Written before LaunchHome, which launches the game after setting its own preferences.
    ASSERT_FALSE(host->SetPreference("ENABLE_POPUP_NOTIFICATION", "1"));
    // The level comes from the game's configuration, so the case follows the unlock level if that
    // is changed.
    LaunchHome(game::LevelController::Game().levelUnlockChallenge);
    game::GameManager::Instance()->PlayCurrentLevel();
    Seconds(4);
    ASSERT_TRUE(Shown<game::PopupChallengeNotify>());
    ASSERT_TRUE(Tap("Go"));
    Seconds(1);
    EXPECT_FALSE(Shown<game::PopupChallengeNotify>());
    ASSERT_TRUE(Shown<game::PopupChallenge>());
    ASSERT_TRUE(Tap("Back"));
    Seconds(1);
    // Back from the ladder must uncover the level it was opened over, with the game still in its
    // playing state.
    EXPECT_FALSE(Shown<game::PopupChallenge>());
    EXPECT_TRUE(Shown<game::PopupInGame>());
    EXPECT_EQ(game::GameManager::Instance()->gameState, game::GameState::PlayingGame);

    // Starts the same level again in the same run. The level and the preference still fit the
    // teaser, so only its having been shown already can keep it away.
    game::GameManager::Instance()->PlayCurrentLevel();
    Seconds(4);
    EXPECT_FALSE(Shown<game::PopupChallengeNotify>()) << "shown once in the game's life";
}

TEST_F(ScreenRoutes, EachHubButtonLogsItsNameAsItOpensItsScreen) {
    LaunchHome(70);
    // Each of these screens is closed again before the next tap, because the following button is
    // on home. Play has no such return and so comes last.
    for (const char* button : {"Settings", "Daily", "Tasks"}) {
        ASSERT_TRUE(Tap(button)) << button;
        Seconds(1);
        ASSERT_TRUE(Tap("Close")) << button;
        Seconds(1);
    }
    ASSERT_TRUE(Tap("Play"));
    Seconds(1);
    std::vector<std::string> names;
    // Each analytics line carries its parameters as a list of name and value pairs; only the
    // button_name of a button_click is collected, in journal order.
    for (const auto& line : platform::Journal::Read("analytics")) {
        if (line["name"] != "button_click") continue;
        for (const auto& p : line["parameters"])
            if (p["name"] == "button_name") names.push_back(p["value"].get<std::string>());
    }
    // Comparing the whole list checks order and count as well as names: a button logged twice, or
    // a Close tap logging a button_name of its own, would fail. The logged names differ from the
    // labels tapped, as with Daily and daily_reward.
    EXPECT_EQ(names, (std::vector<std::string>{"setting", "daily_reward", "task", "tap_to_play"}));
}

} // namespace
