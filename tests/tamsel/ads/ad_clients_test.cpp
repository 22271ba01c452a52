/*
 * Exercises the ad clients, ad units and load loop at their edges: odd network names, a network
 * without its SDK, repeated registration and settings changed while running. Tests of the running
 * framework call StartUp, advance it by frames and count in the journal what the ad network was
 * asked. The others call the settings, clients or units directly and need no start-up.
 */
#include "ads_fixture.h"
#include "tamsel/ads/fallback_clients.h"

#include <vector>

namespace tamsel_test {
namespace {

using namespace Tamsel::Monetization;

TEST_F(AdsTest, TheNetworkIsChosenByNameInAnyCaseAndAnUnknownOneIsTheDirectClient) {
    struct Case {
        const char* text;
        EAdNetwork network;
    };
    // The first name shows that surrounding spaces and case are ignored, and "unity" that an
    // unrecognised name falls back to Admob.
    for (auto [text, network] : std::initializer_list<Case>{{"  ApPlOvIn ", EAdNetwork::Applovin},
                                                            {"NONE", EAdNetwork::None},
                                                            {"admob", EAdNetwork::Admob},
                                                            {"unity", EAdNetwork::Admob}}) {
        Advertising::SetCurrentNetwork(text);
        EXPECT_EQ(AdSettings::CurrentNetwork(), network) << text;
    }
    // The last case left Admob selected, so this passes only if the enum overload really changes
    // the setting.
    Advertising::SetCurrentNetwork(EAdNetwork::Applovin);
    EXPECT_EQ(AdSettings::CurrentNetwork(), EAdNetwork::Applovin);
}

TEST_F(AdsTest, TheDirectClientOnlySaysItsSdkIsMissing) {
    std::vector<std::string> said;
    const int id = engine::Log::AddListener([&](engine::LogLevel, std::string_view line) { said.emplace_back(line); });
    auto& client = AdmobAdClient::Instance();
    client.Initialize();
    client.LoadInterstitialAd();
    EXPECT_EQ(client.ShowRewardedAd(), nullptr);
    EXPECT_FALSE(client.IsRewardedAdReady());
    EXPECT_FALSE(client.IsInitialized());
    auto& none = NoneAdClient::Instance();
    none.LoadRewardedAd();
    none.HideBannerAd();
    // The listener writes into a local vector, so it has to be removed before the test returns.
    engine::Log::RemoveListener(id);
    // The direct client gets five calls but logs three lines. The whole log is compared, so a line
    // from anywhere else would fail this too.
    EXPECT_EQ(said, std::vector<std::string>(3, AdmobAdClient::NO_SDK_MESSAGE)) << "the None client never speaks";
}

TEST_F(AdsTest, UnitsAreEqualByTheirIdOnThisPlatform) {
    // a and b share only the first id, a and c only the second, so the first is the one that
    // counts on the platform reported here.
    ApplovinRewardedUnit a("same", "ios-a"), b("same", "ios-b"), c("other", "ios-a");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_FALSE(a == c);
    ApplovinBannerUnit banner;
    // Pairs of setting and resulting spot. Different settings may share a spot: 1 and 6 both give
    // 7.
    for (auto [position, spot] : std::initializer_list<std::pair<int, int>>{{0, 1}, {1, 7}, {2, 0}, {5, 8}, {6, 7}}) {
        banner.position = static_cast<EBannerPosition>(position);
        EXPECT_EQ(banner.ConvertPosition(), spot) << position;
    }
}

TEST_F(AdsTest, ASecondRegistrationReplacesTheFirstAndRunsOnce) {
    StartUp();
    Frames(2);
    std::vector<int> ran;
    auto* handle = Advertising::ShowInterstitialAd();
    AdsUtil::OnCompleted(handle, [&] { ran.push_back(1); });
    AdsUtil::OnCompleted(handle, [&] { ran.push_back(2); });
    Seconds(1.1);
    ASSERT_TRUE(platform::AdNetwork::CloseFullScreen());
    Frames(2);
    // Two more frames give the replaced callback a chance to run late, which would show up in the
    // list.
    Frames(2);
    EXPECT_EQ(ran, std::vector<int>{2});
}

TEST_F(AdsTest, ADestroyedBannerIsMadeAgainWhereTheSettingsPutItAndOnlyTheFirstIsAdaptive) {
    StartUp();
    Advertising::ShowBannerAd();
    Advertising::DestroyBannerAd();
    Advertising::ShowBannerAd();
    EXPECT_EQ(Calls("CreateBanner", "banner"), 2);
    EXPECT_EQ(Calls("SetBannerExtraParameter", "banner"), 1);
    EXPECT_EQ(Calls("ShowBanner", "banner"), 2);
}

TEST_F(AdsTest, TheLoopFollowsTheSettingsFromTheNextFrame) {
    platform::ServiceSettings settings;
    settings.latency = 0;
    // A format that never fills is one the loop keeps asking for, which makes its running or
    // stopping visible in the load count.
    settings.noFill = {platform::AdFormat::Rewarded};
    Configure(settings);
    StartUp();
    AdSettings::CommonSettings().autoLoadingAd = EAutoLoadingAd::None;
    Frames(1);
    EXPECT_EQ(Advertising::AutoLoadingAdMode(), EAutoLoadingAd::None);
    Seconds(20);
    EXPECT_EQ(Calls("Load", "rewarded"), 1) << "no loop, no more loads";
    // Twenty seconds have passed since the last load, longer than the minimum gap between loads,
    // so the new loop's first pass may ask immediately.
    AdSettings::CommonSettings().autoLoadingAd = EAutoLoadingAd::All;
    Frames(1);
    EXPECT_EQ(Calls("Load", "rewarded"), 2) << "a new loop's first pass runs at once";
}

} // namespace
} // namespace tamsel_test
