// The main road's screens in the whole game, at the three shapes of phone the game is drawn for: home, the level,
// the win screen after a won level, and the lose screen after a lost one. Each saves its pictures to shots/.
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_manager.h"
#include "game/screens/popup_controller.h"
#include "game/screens/result/popup_gift.h"
#include "game/screens/result/popup_lose.h"
#include "game/screens/result/popup_win.h"
#include "game/screens/settings/popup_setting.h"
#include "game/state/data.h"
#include "game/state/item_config.h"
#include "phone_game.h"
#include "platform/ads/house_ads.h"
#include "platform/journal/journal.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using test::Shape;

// Each case below runs once for every shape in the list at the end of this suite. The helpers use
// fatal assertions, which in GoogleTest leave only the function they stand in, so a failed helper
// marks the case as failed but the case's own lines still go on.
class Screens : public test::PhoneGame {
protected:
    void Shot(const std::string& name) { PhoneGame::Shot("screens_" + name); }
    /// Plays the level's stored solution with real taps and waits for the win screen the woman asks for.
    void WinByItsSolution() {
        // The host answers with an error text or nothing, so false here means the whole solution
        // was played.
        ASSERT_FALSE(host->SolveLevel());
        // Runs one frame at a time for at most fifteen seconds of game time and stops on the frame
        // the screen appears, so the callers' waits count from that moment.
        for (int frame = 0; frame < 15 * playtest::kFramesPerSecond && !Shown<game::PopupWin>(); ++frame)
            host->RunFrames(1);
        ASSERT_TRUE(Shown<game::PopupWin>());
    }
    /// Launches at level 3 with no coins, past the first run, and waits for home.
    void LaunchHome() {
        StartAtLevel(3);
        PhoneGame::LaunchHome();
    }
    // Dereferences the instance without a check, so call it only after LaunchHome has brought the
    // game up.
    static game::GameManager& Flow() { return *game::GameManager::Instance(); }
};

TEST_P(Screens, AWonLevelPaysItsCoinsOnContinueAndTheNextLevelStarts) {
    LaunchHome();
    Shot("home");
    ASSERT_TRUE(TapButton("Play"));
    Seconds(3);
    ASSERT_EQ(Flow().gameState, game::GameState::PlayingGame);
    Shot("level");

    WinByItsSolution();
    EXPECT_EQ(game::Data::CurrentLevel(), 4) << "the flow advanced the level before the win screen";
    Seconds(2); // the gift bar moves, and continue comes a second later
    Shot("win");
    ASSERT_TRUE(TapButton("Continue"));
    ASSERT_FALSE(TapButton("Continue")) << "one press: the button is gone";
    // Short enough to picture the screen between the press and its end; the three seconds after it
    // let the payment and the change of level finish.
    Seconds(0.3f);
    Shot("win_coins");
    Seconds(3);
    // The case began with no coins, so this 100 is the win's pay alone, and a second payment would
    // show as 200.
    EXPECT_EQ(game::Data::CurrencyTotal(), 100);
    // One win brings the bar to 10. The gift case below relies on the same step when it starts
    // from 90.
    EXPECT_EQ(game::Data::GiftProgressAmount(), 10);
    EXPECT_EQ(Flow().gameState, game::GameState::PlayingGame);
    // Still 4: the level moved on at the win, and continue must not move it a second time.
    EXPECT_EQ(game::Data::CurrentLevel(), 4);
    EXPECT_FALSE(Shown<game::PopupWin>());
}

TEST_P(Screens, ALostLevelOffersReplayAndSkipAndReplayingTwentyTimesLeavesNothingBehind) {
    LaunchHome();
    ASSERT_TRUE(TapButton("Play"));
    Seconds(3);
    std::size_t objects = 0;
    for (int round = 0; round < 20; ++round) {
        // The loss is declared straight to the flow, so no level has to be played badly and all
        // twenty rounds lose in the same way.
        Flow().OnLoseGame("Story");
        Flow().ShowPopupLose(0);
        Seconds(0.5f);
        ASSERT_TRUE(Shown<game::PopupLose>());
        // Read while the lose screen is still up. Only the first round demands the card, but every
        // round demands that it is gone after the replay.
        const bool cardShown = engine::World::Main().FindObject("PopupCardAd") != nullptr;
        if (round == 0) {
            Shot("lose");
            EXPECT_TRUE(cardShown) << "the lose screen's native ad card stands over its lower strip";
            const auto paid = platform::Journal::Read("attribution");
            // The journal may hold other calls, so one matching entry is enough. A line without a
            // call reads as an empty string, and the unit is sought in the whole dumped line,
            // whatever field carries it.
            EXPECT_TRUE(std::any_of(paid.begin(), paid.end(), [](const nlohmann::json& e) {
                return e.value("call", "") == "TrackAdRevenue" &&
                       e.dump().find("house-native-card") != std::string::npos;
            })) << "its paid impression is recorded under the kit's unit";
        }
        ASSERT_TRUE(TapButton("Replay"));
        Seconds(2);
        EXPECT_EQ(engine::World::Main().FindObject("PopupCardAd"), nullptr) << "the card leaves with its screen";
        ASSERT_EQ(Flow().gameState, game::GameState::PlayingGame);
        EXPECT_FALSE(Shown<game::PopupLose>());
        // The baseline is taken after the first replay, not before the loop, so objects that the
        // first loss creates and keeps are already counted. The nineteen rounds that follow must
        // add nothing to it.
        if (round == 0) objects = engine::World::Main().ObjectCount();
    }
    EXPECT_EQ(engine::World::Main().ObjectCount(), objects);
    EXPECT_EQ(game::Data::CurrentLevel(), 3);

    Flow().OnLoseGame("Story");
    Flow().ShowPopupLose(0);
    Seconds(0.5f);
    ASSERT_TRUE(TapButton("Skip"));
    Seconds(1);
    ASSERT_TRUE(platform::HouseAds::AnyFullScreen()) << "the skip is the reward of a video";
    EXPECT_EQ(game::Data::CurrentLevel(), 3);
    // Comes on top of the second already run, so the video is past its reward when it is closed;
    // the level is checked only after the close.
    Seconds(platform::HouseAds::kRewardSeconds);
    ASSERT_TRUE(platform::HouseAds::CloseTop());
    Seconds(3);
    EXPECT_EQ(game::Data::CurrentLevel(), 4);
    EXPECT_EQ(Flow().gameState, game::GameState::PlayingGame);
}

TEST_P(Screens, AFullGiftBarOpensTheGiftWhoseFirstClaimIsFreeAndSettingsOpenFromHome) {
    LaunchHome();
    ASSERT_TRUE(TapButton("Settings"));
    Seconds(0.5f);
    ASSERT_TRUE(Shown<game::PopupSetting>());
    Shot("settings");
    ASSERT_TRUE(TapButton("Switch"));
    EXPECT_FALSE(game::Data::BgSoundState()) << "the first switch is the music";
    ASSERT_TRUE(TapButton("Close"));
    Seconds(0.5f);
    EXPECT_FALSE(Shown<game::PopupSetting>());

    ASSERT_TRUE(TapButton("Play"));
    Seconds(3);
    // Set once the level is running and before it is won, so that this one win fills the bar and
    // opens the gift.
    game::Data::SetGiftProgressAmount(90);
    WinByItsSolution();
    Seconds(2);
    ASSERT_TRUE(Shown<game::PopupGift>());
    // The bar is emptied by the time the gift is on screen, before anything is claimed.
    EXPECT_EQ(game::Data::GiftProgressAmount(), 0);
    Shot("gift");
    // The win screen's ad card stays up beneath the gift: the gift's own card must lie exactly over it.
    const auto cardPlace = [](const game::Popup* screen) {
        return engine::RectOf(screen->transform().Find("NativeAd")->object())->WorldCorners();
    };
    const auto winCard = cardPlace(game::PopupController::Instance()->Get<game::PopupWin>());
    const auto giftCard = cardPlace(game::PopupController::Instance()->Get<game::PopupGift>());
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_NEAR(giftCard[corner].x, winCard[corner].x, 0.01f) << "corner " << corner;
        EXPECT_NEAR(giftCard[corner].y, winCard[corner].y, 0.01f) << "corner " << corner;
    }
    EXPECT_FALSE(TapButton("NoThanks")) << "the free first gift cannot be declined";
    // Null when the gift is coins and not an item. Both this and the coin total are read before
    // the claim, because the checks after it compare against them.
    const game::ItemData* offered = game::PopupController::Instance()->Get<game::PopupGift>()->itemData;
    const int coins = game::Data::CurrencyTotal();
    ASSERT_TRUE(TapButton("Claim"));
    Seconds(1.5f);
    EXPECT_FALSE(Shown<game::PopupGift>());
    EXPECT_FALSE(game::Data::IsFirstClaimProcessGift());
    // An item must be unlocked and put on by the one claim; a gift without an item pays exactly
    // 5000 coins on top of what was held.
    if (offered) {
        EXPECT_TRUE(offered->IsUnlocked());
        EXPECT_TRUE(offered->IsEquipped());
    } else {
        EXPECT_EQ(game::Data::CurrencyTotal(), coins + 5000);
    }
    EXPECT_TRUE(TapButton("Continue")) << "the win screen goes on under the gift";
}

// Height over width is about 2.17, 1.78 and 1.33, so the layouts are tried from a tall phone to a
// nearly square tablet. Three cases at three shapes make nine runs.
INSTANTIATE_TEST_SUITE_P(Shapes, Screens, ::testing::Values(Shape{540, 1170}, Shape{540, 960}, Shape{768, 1024}),
                         test::ShapeName);

} // namespace
