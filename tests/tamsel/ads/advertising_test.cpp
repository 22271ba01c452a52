/*
 * Follows ads through the framework from start-up to loading, showing, closing and reloading, and
 * checks the version and region helpers on their own. StartUp adds the facade, whose first frame
 * already loads, so special service settings must be configured before it. Frames and Seconds then
 * drive everything, and CloseFullScreen plays the viewer's part. Handle callbacks arrive on a
 * later frame than the show call, so tests register them right after showing and run frames before
 * checking. Outcomes are read from those callbacks, the clock's time scale, the showing flag and
 * the journal's call counts.
 */
#include "ads_fixture.h"
#include "engine/app/application.h"
#include "tamsel/ads/ads_util.h"

#include <vector>

namespace tamsel_test {
namespace {

using namespace Tamsel::Monetization;

TEST(AdsUtilTest, VersionsCompareByNumberAndABetaComesFirst) {
    struct Case {
        const char *a, *b;
        EVersionComparisonResult result;
    };
    // Missing parts count as zero, so 1.2 equals 1.2.0, and so does a part that is no number, as
    // in 1.x. Parts and beta numbers compare as numbers: 10 beats 9 and beta12 beats beta3, where
    // comparing text would say the opposite. A beta is below its own release, but the main version
    // decides first.
    for (auto [a, b, result] : std::initializer_list<Case>{
             {"1.2", "1.2.0", EVersionComparisonResult::Equal},
             {"1.10", "1.9", EVersionComparisonResult::Greater},
             {"2.0-beta3", "2.0", EVersionComparisonResult::Lesser},
             {"2.0", "2.0-beta3", EVersionComparisonResult::Greater},
             {"2.0-beta3", "2.0-beta12", EVersionComparisonResult::Lesser},
             {"1.0-beta5", "1.1", EVersionComparisonResult::Lesser},
             {"1.x", "1.0", EVersionComparisonResult::Equal},
         })
        EXPECT_EQ(AdsUtil::CompareVersions(a, b), result) << a << " against " << b;
}

TEST(AdsUtilTest, TheEconomicAreaIsKnownByRegion) {
    for (auto region : {"GR", "NO", "DE", "IS"})
        EXPECT_TRUE(AdsUtil::IsInEEA(region)) << region;
    // The lower-case "de" is refused although "DE" is accepted: the lookup is case-sensitive, so
    // callers must pass upper-case codes.
    for (auto region : {"GB", "CH", "US", "de"})
        EXPECT_FALSE(AdsUtil::IsInEEA(region)) << region;
}

TEST(AdsUtilTest, WithoutAHandleNothingIsRegistered) {
    IInterstitial* none = nullptr;
    bool ran = false;
    // The registration calls return the handle so that they can be nested. A null one has to pass
    // through both without a crash and come out null.
    EXPECT_EQ(AdsUtil::OnCompleted(AdsUtil::OnDisplayed(none, [&] { ran = true; }), [&] { ran = true; }), nullptr);
    EXPECT_FALSE(ran);
}

TEST_F(AdsTest, StartUpAddsOneFacadeThatAsksForEveryFullScreenFormatInItsFirstFrame) {
    StartUp();
    ASSERT_NE(Advertising::Instance(), nullptr);
    EXPECT_TRUE(Advertising::IsInitialized());
    // A second facade (the consent gate's) removes itself.
    engine::World::Main().Create("Consent").AddComponent<Advertising>();
    Frames(2);
    EXPECT_EQ(engine::World::Main().FindObjectsOfType<Advertising>().size(), 1u);
    // Exactly one load each also shows that the second facade did not start loads of its own.
    for (auto format : {"interstitial", "rewarded", "rewarded_interstitial", "app_open"})
        EXPECT_EQ(Calls("Load", format), 1) << format;
    EXPECT_EQ(Calls("CreateBanner", "banner"), 1);
    EXPECT_TRUE(Advertising::IsInterstitialAdReady());
    EXPECT_TRUE(Advertising::IsRewardedAdReady());
}

TEST_F(AdsTest, AnInterstitialFreezesTheGameUntilClosedAndRunsItsCompletionOnce) {
    StartUp();
    Frames(2);
    int completed = 0, displayed = 0, events = 0;
    Advertising::InterstitialAdCompletedEvent.Add(Tamsel::MakeAction([&] { ++events; }));
    auto* handle = Advertising::ShowInterstitialAd();
    ASSERT_NE(handle, nullptr);
    AdsUtil::OnCompleted(AdsUtil::OnDisplayed(handle, [&] { ++displayed; }), [&] { ++completed; });
    EXPECT_EQ(displayed, 0) << "answers come on a later frame";
    // The flag and the frozen clock are set within the show call itself, before the ad reports
    // that it is displayed.
    EXPECT_TRUE(R::isShowingAd);
    EXPECT_EQ(engine::Clock::Main().TimeScale(), 0.0f);
    Frames(2);
    EXPECT_EQ(displayed, 1);
    EXPECT_FALSE(platform::AdNetwork::CloseFullScreen()) << "closable after a second only";
    // 1.1 s is 66 frames (1.1 * 60 + 0.5, cut to a whole number), enough to pass the one-second
    // minimum. The ad's time runs on although the game's time scale is 0.
    Seconds(1.1);
    EXPECT_TRUE(platform::AdNetwork::CloseFullScreen());
    Frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(R::isShowingAd);
    EXPECT_EQ(engine::Clock::Main().TimeScale(), 1.0f);
    EXPECT_EQ(Calls("Load", "interstitial"), 2) << "a new one is asked for as the last closes";
    EXPECT_EQ(platform::Journal::Read("attribution").size(), 1u) << "one paid impression";
}

/// Watches a rewarded ad for the given seconds and closes it; what its handle heard, and whether the close and
/// its end came in one frame.
class RewardedTest : public AdsTest {
protected:
    // Returns what the handle heard, in order, and whether the close and the end fell in one
    // frame. It does the start-up itself, so a test calls it once and without StartUp.
    static std::pair<std::vector<std::string>, bool> Watch(double watched) {
        StartUp();
        Frames(2);
        std::vector<std::string> got;
        // The two start values differ so that callbacks that never ran cannot pass for ones that
        // ran in the same frame.
        std::int64_t frameOfClose = -1, frameOfEnd = -2;
        auto* handle = Advertising::ShowRewardedAd();
        if (!handle) {
            // ASSERT macros only work in functions returning void, so the failure is recorded by
            // hand and an empty result returned.
            ADD_FAILURE() << "no rewarded ad to show";
            return {};
        }
        AdsUtil::OnClosed(handle, [&] {
            got.push_back("closed");
            frameOfClose = engine::Clock::Main().FrameCount();
        });
        AdsUtil::OnCompleted(handle, [&] {
            got.push_back("completed");
            frameOfEnd = engine::Clock::Main().FrameCount();
        });
        AdsUtil::OnSkipped(handle, [&] {
            got.push_back("skipped");
            frameOfEnd = engine::Clock::Main().FrameCount();
        });
        Seconds(watched);
        if (!platform::AdNetwork::CloseFullScreen()) {
            ADD_FAILURE() << "could not close: showing " << platform::AdNetwork::IsShowingFullScreen();
            return {};
        }
        Frames(2);
        return {got, frameOfClose == frameOfEnd};
    }
};

TEST_F(RewardedTest, ClosedEarlyItIsSkipped) {
    // Two seconds are enough for the ad to be closable but too few to earn the reward; the 5.2 s
    // of the next test are enough.
    auto [heard, oneFrame] = Watch(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"closed", "skipped"}));
    EXPECT_TRUE(oneFrame);
}

TEST_F(RewardedTest, WatchedToTheEndItIsCompletedInTheFrameItCloses) {
    auto [heard, oneFrame] = Watch(5.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"closed", "completed"}));
    EXPECT_TRUE(oneFrame);
}

TEST_F(AdsTest, AnAdThatFailsToShowEndsAsAClosedOneWould) {
    platform::ServiceSettings settings;
    settings.latency = 0;
    settings.displayFailure = {platform::AdFormat::Interstitial, platform::AdFormat::Rewarded};
    Configure(settings);
    StartUp();
    Frames(2);
    bool completed = false;
    // The ad loads normally and fails only when shown, so there is a handle to register on. Nobody
    // closes it: the failure alone has to end it and unfreeze the clock.
    AdsUtil::OnCompleted(Advertising::ShowInterstitialAd(), [&] { completed = true; });
    Frames(2);
    EXPECT_TRUE(completed) << "the game goes on after the win screen";
    EXPECT_FALSE(R::isShowingAd) << "app-open ads are not refused for ever";
    EXPECT_EQ(engine::Clock::Main().TimeScale(), 1.0f);

    std::vector<std::string> heard;
    auto* rewarded = Advertising::ShowRewardedAd();
    AdsUtil::OnClosed(rewarded, [&] { heard.push_back("closed"); });
    AdsUtil::OnSkipped(rewarded, [&] { heard.push_back("skipped"); });
    // Registered to show that it stays silent: an ad that never appeared must not give its reward.
    AdsUtil::OnCompleted(rewarded, [&] { heard.push_back("completed"); });
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"closed", "skipped"}));
    // One load from the start-up and one to replace the ad that failed.
    EXPECT_EQ(Calls("Load", "rewarded"), 2);
}

TEST_F(AdsTest, AnUnfilledFormatIsAskedForAtTheFirstPassAndThenEverySecondPass) {
    platform::ServiceSettings settings;
    settings.latency = 0;
    settings.noFill = {platform::AdFormat::Interstitial};
    Configure(settings);
    StartUp();
    // Just past the pass at 32 s; a run of 31 s would count only two loads. The passes at 8 and 24
    // s come only 8 s after a load and are skipped.
    Seconds(33);
    // Passes at 0, 8, 16, 24, 32 s; loads at least 15 s apart: 0, 16, 32.
    EXPECT_EQ(Calls("Load", "interstitial"), 3);
    EXPECT_EQ(Calls("Load", "rewarded"), 1) << "a ready format is never asked for again";
    EXPECT_EQ(Advertising::ShowInterstitialAd(), nullptr);
}

TEST_F(AdsTest, OffAPhoneOnlyTheRewardedShowReachesTheClient) {
    platform::ServiceSettings settings;
    settings.latency = 0;
    settings.platform = platform::ReportedPlatform::Desktop;
    Configure(settings);
    StartUp();
    Frames(2);
    // The client's own first loads pass no platform guard; the facade's do.
    EXPECT_EQ(Calls("Load", "interstitial"), 1);
    // The client did load an interstitial, so it is the facade's platform guard that refuses here,
    // not a missing ad.
    EXPECT_FALSE(Advertising::IsInterstitialAdReady());
    EXPECT_EQ(Advertising::ShowInterstitialAd(), nullptr);
    EXPECT_NE(Advertising::ShowRewardedAd(), nullptr);
    // Long enough for the loop's passes at 8 and 16 s, in which an unguarded load would show up.
    Seconds(16);
    EXPECT_EQ(Calls("Load", "app_open"), 0);
}

TEST_F(AdsTest, BeforeInitialisationEveryOperationFallsBackToNothing) {
    // Without StartUp there is no facade, and the two calls below account for the two errors
    // declared here.
    expectedErrors = 2;
    EXPECT_FALSE(Advertising::IsRewardedAdReady());
    EXPECT_EQ(Advertising::ShowInterstitialAd(), nullptr);
}

TEST_F(AdsTest, TheFirstAppOpenAfterStartUpIsSwallowedAndTheSwitchTurnsThemOff) {
    StartUp();
    Frames(2);
    ASSERT_TRUE(Advertising::IsAppOpenAdReady());
    // Pausing and resuming plays the player leaving the game and coming back, which is what brings
    // up an app-open ad.
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    Frames(1);
    EXPECT_EQ(Calls("Show", "app_open"), 0) << "the settings hide the start-up one";
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    Frames(1);
    EXPECT_EQ(Calls("Show", "app_open"), 1);
    Seconds(1.1);
    ASSERT_TRUE(platform::AdNetwork::CloseFullScreen());
    // Time for the loop to have a fresh ad ready, so that the unchanged count at the end is due to
    // the switch and not to an empty slot.
    Seconds(16);
    Advertising::TurnOffAppOpenAds();
    EXPECT_TRUE(Advertising::IsAppOpenRemoved());
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    Frames(1);
    EXPECT_EQ(Calls("Show", "app_open"), 1);
    // The test changes the application's state directly, and the ads fixture's own TearDown does
    // not put it back.
    engine::Application::Reset();
}

} // namespace
} // namespace tamsel_test
