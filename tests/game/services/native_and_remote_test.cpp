#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/ui/rect_transform.h"
#include "game/services/ads/ad_buttons.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/services_fixture.h"
#include "game/state/data.h"
#include "platform/ads/house_ads.h"
#include "platform/journal/journal.h"
#include "tamsel/ads/advertising.h"
#include "tamsel/ads/native/native_ad.h"
#include "tamsel/core/runtime.h"

#include <chrono>
#include <gmock/gmock.h>
#include <thread>

namespace game {
namespace {

class NativeAndRemoteTest : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Open(1);
    }
    void TearDown() override {
        platform::HouseAds::Reset();
        Tamsel::Monetization::Advertising::ResetForTests();
        ServicesTest::TearDown();
        Tamsel::Runtime::ResetForTests();
    }
    /// Publishes a remote document and starts the services, which fetch it.
    void Publish(const std::string& json) {
        const auto file = remote.Path() / "remote.json";
        engine::Files::WriteAtomic(file, json);
        platform::ServiceSettings settings;
        settings.remoteConfig = file;
        platform::Services::Use(settings);
        StartServices();
    }
    static int Shown(const std::string& call) {
        int n = 0;
        for (const auto& line : platform::Journal::Read("native_ads"))
            n += line["call"] == call;
        return n;
    }
    test_support::TempFolder remote;
};

TEST_F(NativeAndRemoteTest, ABannerAnsweringAfterItsScreenHidIsDestroyedAndNeverShown) {
    Tamsel::Runtime::AutoInitialize(); // the framework's driver carries the plug-in's answers to the main thread
    // Today's gift is claimed, so home offers no daily screen with a banner of its own.
    game::Data::SetLastDailyRewardClaimed(game::stored::Now());
    StartServices();
    ads->LoadAndShowNativeBannerAd();
    ads->DestroyNativeBannerAd(); // the screen hid before the answer came
    ads->LoadAndShowNativeBannerAd();
    ads->LoadAndShowNativeBannerAd(); // a second load overlaps the first
    // The plug-in answers from its own thread, which a busy machine may hold back for a while.
    for (int frame = 0; frame < 5000 && Tamsel::NativeAd::NativeBannerAd::PendingLoads() > 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frames(1);
    }
    Seconds(0.5f);
    EXPECT_EQ(Tamsel::NativeAd::NativeBannerAd::PendingLoads(), 0);
    // The first two answers were superseded and are destroyed; only the newest is shown, once.
    EXPECT_EQ(Shown("Show"), 1);
    EXPECT_EQ(Shown("Destroy"), 2);
}

// A piece of a screen steps aside while a collapsible banner stands open: the network banner from its expand to
// its collapse, the native banner from its show to its destroy.
TEST_F(NativeAndRemoteTest, APieceOfTheScreenMakesWayWhileACollapsibleBannerIsOpen) {
    Tamsel::Runtime::AutoInitialize();
    game::Data::SetLastDailyRewardClaimed(game::stored::Now());
    StartServices();
    auto& piece = engine::World::Main().Create("Piece", nullptr, std::make_unique<engine::RectTransform>());
    auto& rect = static_cast<engine::RectTransform&>(piece.transform());
    rect.SetAnchoredPosition({10, 40});
    auto& offset = piece.AddComponent<BannerCollapsibleOffSetUI>();
    offset.offSetX = 5;
    offset.offSetY = 200;
    const engine::vec2 home{10, 40}, aside{15, 240};
    Frames(1);

    using Tamsel::Monetization::Advertising;
    Advertising::BannerlAdDisplayedEvent.Raise(); // the network's banner expanded
    EXPECT_EQ(rect.AnchoredPosition(), aside);
    Advertising::BannerlAdClosedEvent.Raise(); // and collapsed
    EXPECT_EQ(rect.AnchoredPosition(), home);

    ads->LoadAndShowNativeBannerAd();
    for (int frame = 0; frame < 5000 && Shown("Show") == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frames(1);
    }
    ASSERT_EQ(Shown("Show"), 1);
    EXPECT_EQ(rect.AnchoredPosition(), aside);
    ads->DestroyNativeBannerAd();
    EXPECT_EQ(rect.AnchoredPosition(), home);
    ads->DestroyNativeBannerAd();
    EXPECT_EQ(rect.AnchoredPosition(), home);
}

TEST_F(NativeAndRemoteTest, FetchedValuesReachThePreferencesAndThePolicy) {
    Publish(R"({"LEVEL_TURN_ON_INTERSTITIAL": 3, "COUNTER_NUMBER_BETWEEN_TWO_INTERSTITIAL": 4,
                "SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL": 12,
                "SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL_FOR_2GB_RAM": 60, "ANDROID_VERSION_UPDATE": "2.0",
                "ENABLE_ANDROID_NATIVE_FULL_SCREEN_AD": 0, "ENABLE_ANDROID_NATIVE_COLLAPSIBLE_BANNER_AD": 1,
                "ANDROID_NATIVE_FULL_SCREEN_AD_ID": "remote-full", "TIME_BETWEEN_TWO_NATIVE_FULL_SCREEN": 45.5})");
    EXPECT_EQ(Data::LevelTurnOnInterstitial(), 3);
    EXPECT_EQ(Data::CounterNumbBetweenTwoInterstitial(), 4);
    EXPECT_EQ(Data::TimeWinBetweenTwoInterstitial(), 12) << "applied as well";
    EXPECT_EQ(Data::TimeWinBetweenTwoInterstitialFor2GbRam(), 60);
    EXPECT_EQ(Data::AndroidVersionUpdate(), "2.0");
    EXPECT_EQ(Data::UseFirstIntroductionAbTesting(), 1) << "an undefined key keeps its default";
    EXPECT_EQ(ads->enableNativeFullScreenAd(), 0);
    EXPECT_EQ(ads->adsConfig->androidNativeFullScreenAdId, "remote-full");
    EXPECT_FLOAT_EQ(ads->timeNativeFullScreenAd(), 45.5f);
}

TEST_F(NativeAndRemoteTest, AValueThatIsNotANumberStopsTheApplyAtItsKey) {
    Publish(R"({"LEVEL_TURN_ON_INTERSTITIAL": 8, "ENABLE_ANDROID_NATIVE_FULL_SCREEN_AD": "often",
                "ENABLE_ANDROID_NATIVE_COLLAPSIBLE_BANNER_AD": 0, "TIME_BETWEEN_TWO_NATIVE_FULL_SCREEN": 5})");
    EXPECT_EQ(Data::LevelTurnOnInterstitial(), 8) << "keys before it keep their new values";
    EXPECT_EQ(ads->enableNativeCollapsibleBannerAd(), 1);
    EXPECT_FLOAT_EQ(ads->timeNativeFullScreenAd(), 150);
}

TEST_F(NativeAndRemoteTest, OfflineTheFetchFailsAndStoredValuesStand) {
    Data::SetLevelTurnOnInterstitial(9);
    platform::ServiceSettings settings;
    settings.offline = true;
    settings.remoteConfig = remote.Path() / "remote.json";
    engine::Files::WriteAtomic(settings.remoteConfig, R"({"LEVEL_TURN_ON_INTERSTITIAL": 2})");
    platform::Services::Use(settings);
    StartServices();
    EXPECT_EQ(Data::LevelTurnOnInterstitial(), 9);
}

} // namespace
} // namespace game
