// The wardrobe screens in the whole game, at the two phone shapes they are drawn for: a top bought with real taps
// is paid once and worn in the shop, in the next level and after a restart. Each saves its pictures to shots/.
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/cast/woman/woman_pull_pin.h"
#include "game/flow/game_manager.h"
#include "game/screens/in_game/popup_in_game.h"
#include "game/screens/popup_controller.h"
#include "game/screens/rewards/popup_get_skin.h"
#include "game/screens/shop/popup_accessory.h"
#include "game/screens/shop/popup_makeup.h"
#include "game/screens/shop/popup_shop.h"
#include "game/screens/teasers/teasers.h"
#include "game/state/data.h"
#include "game/state/item_config.h"
#include "phone_game.h"
#include "platform/ads/house_ads.h"

#include <gtest/gtest.h>
#include <string>

namespace {

/// The level the shop opens at, played right after the purchase.
constexpr int kShopLevel = 10;
/// A top sold for coins, and exactly its price.
constexpr int kTop = 11;
constexpr int kTopPrice = 450;
/// The screens' reference width, and how far below the top the spin area's centre stands there.
constexpr float kReferenceWidth = 1080;
constexpr float kSpinFromTop = 520;

using test::Shape;

class Wardrobe : public test::PhoneGame {
protected:
    void Shot(const std::string& name) { PhoneGame::Shot("wardrobe_" + name); }
    /// Whether the named mesh shows under the object.
    static bool Wears(const engine::Object& holder, const std::string& mesh) {
        for (auto* r : holder.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
            if (r->object().Name() == mesh) return r->object().ActiveInHierarchy();
        return false;
    }
};

TEST_P(Wardrobe, ABoughtTopIsPaidOnceAndWornInTheShopTheNextLevelAndAfterARestart) {
    StartAtLevel(kShopLevel);
    ASSERT_FALSE(host->SetPreference("CURRENCY_TOTAL", std::to_string(kTopPrice)));
    LaunchHome();
    Shot("home");
    ASSERT_TRUE(TapButton("Shop"));
    Seconds(1);
    ASSERT_TRUE(Screen<game::PopupShop>()->object().ActiveSelf());
    Shot("shop");

    // Her price button is the only one she can afford; scroll the grid until a finger reaches it.
    for (int swipe = 0; swipe < 6 && !Find("Buy"); ++swipe) {
        const float x = static_cast<float>(GetParam().width) / 2, bottom = static_cast<float>(GetParam().height) * 0.7f;
        ASSERT_FALSE(host->Swipe(x, bottom, x, bottom - 120));
        Seconds(0.6f);
    }
    ASSERT_TRUE(TapButton("Buy"));
    Seconds(1);
    EXPECT_EQ(game::Data::CurrencyTotal(), 0);
    EXPECT_EQ(game::Data::CurrentWomenTopId(), kTop);
    EXPECT_TRUE(Wears(Screen<game::PopupShop>()->object(), "top_11"));
    EXPECT_FALSE(Find("Buy")) << "nothing left she can afford";
    Shot("shop_bought");

    ASSERT_TRUE(TapButton("Back"));
    Seconds(1);
    ASSERT_FALSE(host->PlayLevel());
    const game::WomanPullPin* woman = engine::World::Main().FindObjectOfType<game::WomanPullPin>();
    ASSERT_NE(woman, nullptr);
    EXPECT_TRUE(Wears(woman->object(), "top_11")) << "the level's woman wears the bought top";
    EXPECT_FALSE(Wears(woman->object(), "top_0"));

    Start();
    LaunchHome();
    EXPECT_EQ(game::Data::CurrentWomenTopId(), kTop);
    EXPECT_EQ(game::Data::CurrencyTotal(), 0) << "paid once";
    ASSERT_TRUE(TapButton("Shop"));
    Seconds(1);
    EXPECT_TRUE(Wears(Screen<game::PopupShop>()->object(), "top_11"));
}

TEST_P(Wardrobe, TheMakeupAndAccessoryScreensShowHerAndTheSpinAreaTurnsHer) {
    StartAtLevel(60);
    ASSERT_FALSE(host->SetPreference("CURRENCY_TOTAL", "600"));
    LaunchHome();
    ASSERT_TRUE(TapButton("Makeup"));
    Seconds(1);
    ASSERT_TRUE(Screen<game::PopupMakeup>()->object().ActiveSelf());
    Shot("makeup");
    ASSERT_TRUE(TapButton("Lips"));
    Seconds(0.5f);
    Shot("makeup_lips");

    ASSERT_TRUE(TapButton("Back"));
    Seconds(1);
    ASSERT_TRUE(TapButton("Accessory"));
    Seconds(1);
    auto* accessories = Screen<game::PopupAccessory>();
    ASSERT_TRUE(accessories->object().ActiveSelf());
    Shot("accessory");
    // A finger held on her for a second and a half: half a turn at two degrees a frame.
    const float scale = static_cast<float>(GetParam().width) / kReferenceWidth;
    const engine::vec2 her{static_cast<float>(GetParam().width) / 2,
                           static_cast<float>(GetParam().height) - kSpinFromTop * scale};
    engine::Input::Press(0, her);
    Seconds(1.5f);
    engine::Input::Release(0);
    Seconds(0.1f);
    EXPECT_NEAR(accessories->model->transform().LocalEulerAngles().y, 180.0f, 4.0f);
    Shot("accessory_back");
}

TEST_P(Wardrobe, ARandomPieceWonByVideoIsTheOneOnOfferAtThePressThoughTheShopRebuiltMeanwhile) {
    StartAtLevel(kShopLevel);
    LaunchHome();
    ASSERT_TRUE(TapButton("Shop"));
    Seconds(1);
    const game::ItemData* offer = Screen<game::PopupShop>()->RandomOffer(game::ItemType::Top);
    ASSERT_NE(offer, nullptr);
    // The video button stays locked until a video has loaded.
    for (int wait = 0; wait < 20 && !Find("Video"); ++wait)
        Seconds(0.5f);
    ASSERT_TRUE(TapButton("Video"));
    Seconds(1);
    ASSERT_TRUE(platform::HouseAds::AnyFullScreen()) << "the video plays";
    EXPECT_FALSE(offer->IsUnlocked()) << "nothing is given while it runs";
    // Coins arriving meanwhile rebuild the shop, which draws its offers anew, until another piece is on offer.
    for (int coin = 0; coin < 10 && Screen<game::PopupShop>()->RandomOffer(game::ItemType::Top) == offer; ++coin)
        game::Data::SetCurrencyTotal(game::Data::CurrencyTotal() + 1);
    ASSERT_NE(Screen<game::PopupShop>()->RandomOffer(game::ItemType::Top), offer);
    Seconds(5);
    ASSERT_TRUE(TapButton("Close"));
    Seconds(1);
    EXPECT_TRUE(offer->IsUnlocked());
    EXPECT_EQ(game::Data::CurrentWomenTopId(), offer->numberID);
    EXPECT_TRUE(Screen<game::PopupGetSkin>()->object().ActiveSelf()) << "the piece is presented";
    EXPECT_EQ(Screen<game::PopupGetSkin>()->itemData, offer);
    Shot("random_video");
}

TEST_P(Wardrobe, TheShopTeaserOfItsLevelOpensTheShopAndBackReturnsIntoTheRunningLevel) {
    StartAtLevel(kShopLevel);
    LaunchHome();
    ASSERT_TRUE(TapButton("Play"));
    Seconds(3);
    ASSERT_TRUE(Screen<game::PopupShopItemNotify>()->object().ActiveSelf());
    Shot("teaser");
    ASSERT_TRUE(TapButton("Go"));
    Seconds(1);
    game::GameManager& flow = *game::GameManager::Instance();
    EXPECT_TRUE(Screen<game::PopupShop>()->object().ActiveSelf());
    EXPECT_EQ(flow.gameState, game::GameState::PlayingGame);
    EXPECT_FALSE(flow.gameplayEnvironment->ActiveSelf()) << "the level is put away behind the shop";

    ASSERT_TRUE(TapButton("Back"));
    Seconds(1);
    EXPECT_FALSE(Screen<game::PopupShop>()->object().ActiveSelf());
    EXPECT_TRUE(Screen<game::PopupInGame>()->object().ActiveSelf());
    EXPECT_TRUE(flow.gameplayEnvironment->ActiveSelf());
    EXPECT_EQ(flow.gameState, game::GameState::PlayingGame);
    EXPECT_EQ(game::Data::CurrentLevel(), kShopLevel);
}

INSTANTIATE_TEST_SUITE_P(Phones, Wardrobe, ::testing::Values(Shape{540, 960}, Shape{540, 1170}), test::ShapeName);

} // namespace
