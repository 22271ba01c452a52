// The wardrobe screens in the whole game, at the two phone shapes they are drawn for: a top bought with real taps
// is paid once and worn in the shop, in the next level and after a restart. Each saves its pictures to shots/.
#include "engine/core/log.h"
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

namespace {

namespace fs = std::filesystem;

/// The level the shop opens at, played right after the purchase.
constexpr int kShopLevel = 10;
/// A top sold for coins, and exactly its price.
constexpr int kTop = 11;
constexpr int kTopPrice = 450;
/// The screens' reference width, and how far below the top the spin area's centre stands there.
constexpr float kReferenceWidth = 1080;
constexpr float kSpinFromTop = 520;

struct Shape {
    int width, height;
};

class Wardrobe : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        ForgetServices();
        engine::Log::ResetCounts();
        profile = fs::temp_directory_path() / ("pinpolish_wardrobe_" + std::to_string(::getpid()) + "_" + Size());
        fs::remove_all(profile);
        fs::create_directories(profile);
        fs::create_directories("shots");
        Start();
    }
    void TearDown() override {
        host.reset();
        ForgetServices();
        fs::remove_all(profile);
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << "errors were logged";
    }
    /// The stand-ins keep their ads and answers across runs of one process; each case starts a fresh device.
    static void ForgetServices() {
        platform::AdNetwork::Reset();
        platform::HouseAds::Reset();
        platform::Later::Reset();
        Tamsel::Monetization::Advertising::ResetForTests();
        platform::Services::Reset();
    }
    void Start() {
        host.reset();
        playtest::HostOptions options;
        options.profile = profile;
        options.width = GetParam().width;
        options.height = GetParam().height;
        host = std::make_unique<playtest::GameHost>(options);
        ASSERT_FALSE(host->Prepare());
    }
    [[nodiscard]] std::string Size() const {
        return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }
    void Seconds(float s) { host->RunFrames(static_cast<int>(s * playtest::kFramesPerSecond)); }
    void Shot(const std::string& name) { EXPECT_FALSE(host->Shot("shots/wardrobe_" + name + "_" + Size() + ".png")); }
    const playtest::Target* Find(const std::string& name) {
        targets = host->Targets();
        for (const playtest::Target& t : targets)
            if (t.kind == "button" && t.name == name) return &t;
        return nullptr;
    }
    bool TapButton(const std::string& name) {
        const playtest::Target* t = Find(name);
        return t && !host->Tap(t->x, t->y);
    }
    void LaunchHome() {
        ASSERT_FALSE(host->Launch());
        Seconds(8);
        host->CloseHomeOffers();
        ASSERT_FALSE(platform::HouseAds::AnyFullScreen());
    }
    template <class T> static T* Screen() { return game::PopupController::Instance()->Get<T>(); }
    /// Whether the named mesh shows under the object.
    static bool Wears(const engine::Object& holder, const std::string& mesh) {
        for (auto* r : holder.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
            if (r->object().Name() == mesh) return r->object().ActiveInHierarchy();
        return false;
    }

    fs::path profile;
    std::unique_ptr<playtest::GameHost> host;
    std::vector<playtest::Target> targets;
};

TEST_P(Wardrobe, ABoughtTopIsPaidOnceAndWornInTheShopTheNextLevelAndAfterARestart) {
    ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
    ASSERT_FALSE(host->SetPreference("IS_FIRST_OPEN_GAME", "0"));
    ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", std::to_string(kShopLevel)));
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
    ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
    ASSERT_FALSE(host->SetPreference("IS_FIRST_OPEN_GAME", "0"));
    ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", "60"));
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
    ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
    ASSERT_FALSE(host->SetPreference("IS_FIRST_OPEN_GAME", "0"));
    ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", std::to_string(kShopLevel)));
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
    ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
    ASSERT_FALSE(host->SetPreference("IS_FIRST_OPEN_GAME", "0"));
    ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", std::to_string(kShopLevel)));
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

INSTANTIATE_TEST_SUITE_P(Phones, Wardrobe, ::testing::Values(Shape{540, 960}, Shape{540, 1170}), [](const auto& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

} // namespace
