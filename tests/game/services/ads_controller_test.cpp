/*
 * Checks when an interstitial or a rewarded view may be requested, how views are counted, and when
 * the ad facade is started at all. The fixture counts the show and request events, while a test
 * sets a consent answer, creates the gate and starts the services, in that order. Level ends are
 * simulated by raising the replay event, and play time by advancing seconds in the playing state.
 * Tests that loop over several setups clear the world, forget the consent run and open level 1
 * again after each one.
 */
#include "game/services/ads/ads_controller.h"
#include "game/services/ads/gdprs.h"
#include "game/services/services_fixture.h"
#include "platform/consent/consent.h"
#include "tamsel/ads/advertising.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class AdsControllerTest : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The consent state outlives the world, so it is forgotten before and after each test.
        // Otherwise the answer given in one test would decide the next.
        platform::Consent::ForgetRun();
        Open(1);
        // These subscriptions belong to no scene object, so nothing ends them with the world. They
        // capture the fixture, and TearDown must remove them before it is gone.
        Observer::ShowInterstitial.Subscribe(engine::Forever(), [this] { ++shown; });
        Observer::RequestInterstitial.Subscribe(engine::Forever(), [this] { ++requested; });
    }
    void TearDown() override {
        Observer::ShowInterstitial.UnsubscribeAll(engine::Forever());
        Observer::RequestInterstitial.UnsubscribeAll(engine::Forever());
        platform::Consent::ForgetRun();
        ServicesTest::TearDown();
    }
    /// The consent gate's answer, with consent given or refused.
    void Decide(platform::ConsentAnswer answer) {
        // Starts from the settings in use and changes the consent alone, so whatever a test has
        // set before stays as it was. The gate is created before the services start.
        platform::ServiceSettings settings = platform::Services::Settings();
        settings.consent = answer;
        platform::Services::Use(settings);
        engine::World::Main().Create("Gate").AddComponent<GDPRS>();
        StartServices();
    }
    /// An interstitial asked for; whether the caller's completion ran.
    bool Ask() {
        bool completed = false;
        ads->ShowInterstitial([&completed] { completed = true; });
        return completed;
    }
    int shown = 0;
    int requested = 0;
};

TEST_F(AdsControllerTest, AnInterstitialNeedsAHigherLevelEnoughEndsAndConsent) {
    struct Case {
        int level, ends;
        platform::ConsentAnswer consent;
        bool allowed;
    };
    // Level 6 with two ends and consent is the lowest setup that is allowed. Each refused row
    // changes one value of it: level 5, one end, or consent refused. No play time is advanced, so
    // the first interstitial does not wait for any.
    const Case cases[] = {
        {6, 2, platform::ConsentAnswer::Accept, true},  {5, 2, platform::ConsentAnswer::Accept, false},
        {6, 1, platform::ConsentAnswer::Accept, false}, {6, 2, platform::ConsentAnswer::Refuse, false},
        {7, 3, platform::ConsentAnswer::Accept, true},
    };
    for (const Case& c : cases) {
        Decide(c.consent);
        Data::SetCurrentLevel(c.level);
        for (int i = 0; i < c.ends; ++i)
            Observer::ClickReplay.Raise();
        EXPECT_EQ(ads->IsEnableToShowInter(), c.allowed) << c.level << " " << c.ends;
        // Allowed or not, the caller goes on at once when no ad is ready.
        const int before = Data::InterstitialAdCount();
        EXPECT_TRUE(Ask());
        // Measured as a difference, so the check holds whatever count the earlier cases have left
        // stored.
        EXPECT_EQ(Data::InterstitialAdCount(), before + (c.allowed ? 1 : 0));
        engine::World::Main().Clear();
        platform::Consent::ForgetRun();
        Open(1);
    }
}

TEST_F(AdsControllerTest, AnUnfilledInterstitialCountsAsAViewAndResetsThePacing) {
    Decide(platform::ConsentAnswer::Accept);
    Data::SetCurrentLevel(7);
    Observer::ClickReplay.Raise();
    Observer::ClickReplay.Raise();
    EXPECT_TRUE(Ask());
    EXPECT_EQ(requested, 1);
    EXPECT_EQ(shown, 1);
    // The pacing starts over although no ad was filled, so a failed request also delays the next
    // one.
    EXPECT_EQ(ads->AdsCounter(), 0);
    EXPECT_EQ(ads->TimePlay(), 0);
    // Two more ends are not enough until 30 s of play have passed as well.
    Observer::ClickReplay.Raise();
    Observer::ClickReplay.Raise();
    EXPECT_FALSE(ads->IsEnableToShowInter());
    // Play time is counted in the playing state, so the state is set before the seconds are
    // advanced. 30.1 lies just past the limit of 30.
    Flow().gameState = GameState::PlayingGame;
    Seconds(30.1f);
    EXPECT_TRUE(ads->IsEnableToShowInter());
}

TEST_F(AdsControllerTest, DevicesBelowTwoGigabytesUseTheirOwnSpacing) {
    // Devices with less memory get 60 seconds here against the usual 30. The 40 seconds played
    // below lie between the two, so 2047 MB is still refused while 2048 MB, the first size outside
    // the rule, is allowed.
    Data::SetTimeWinBetweenTwoInterstitialFor2GbRam(60);
    for (const int memory : {2047, 2048}) {
        platform::ServiceSettings settings;
        settings.memoryMegabytes = memory;
        settings.consent = platform::ConsentAnswer::Accept;
        platform::Services::Use(settings);
        engine::World::Main().Create("Gate").AddComponent<GDPRS>();
        StartServices();
        Data::SetCurrentLevel(7);
        // Puts the pacing back to its start, so the ends and the seconds below are counted from
        // here.
        ads->Reset();
        Observer::ClickReplay.Raise();
        Observer::ClickReplay.Raise();
        Flow().gameState = GameState::PlayingGame;
        Seconds(40);
        EXPECT_EQ(ads->IsEnableToShowInter(), memory == 2048) << memory;
        engine::World::Main().Clear();
        platform::Consent::ForgetRun();
        Open(1);
    }
}

TEST_F(AdsControllerTest, TesterModeCompletesAtOnceAndCountsNothing) {
    Decide(platform::ConsentAnswer::Accept);
    // Level, ends and consent would all allow an ad, so the missing request can come from tester
    // mode alone. The completions still run at once, which keeps the flow and the rewards usable
    // for a tester.
    Data::SetIsTesting(true);
    Data::SetCurrentLevel(9);
    Observer::ClickReplay.Raise();
    Observer::ClickReplay.Raise();
    EXPECT_TRUE(Ask());
    bool rewarded = false;
    ads->ShowRewardAds([&rewarded] { rewarded = true; });
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(requested, 0);
    EXPECT_EQ(Data::InterstitialAdCount(), 0);
    EXPECT_EQ(Data::RewardAdCount(), 0);
}

TEST_F(AdsControllerTest, ARewardedViewIsCountedAtTheRequestAndNeedsConsent) {
    for (const auto consent : {platform::ConsentAnswer::Refuse, platform::ConsentAnswer::Accept}) {
        Decide(consent);
        bool paid = false;
        ads->ShowRewardAds([&paid] { paid = true; });
        // Leaves time for a late reward, so that the check below does not pass merely by looking
        // too early.
        Seconds(1);
        EXPECT_FALSE(paid) << "no ad is ready";
        // The view is counted although it never paid out: with consent the request itself adds 1,
        // and without consent no request is made.
        EXPECT_EQ(Data::RewardAdCount(), consent == platform::ConsentAnswer::Accept ? 1 : 0);
        engine::World::Main().Clear();
        platform::Consent::ForgetRun();
        Open(1);
    }
}

TEST_F(AdsControllerTest, TheConsentGateStartsTheFacadeOnlyWhenAdsMayBeRequested) {
    struct Case {
        platform::ConsentAnswer answer;
        bool offline, facade;
    };
    for (const Case c :
         {Case{platform::ConsentAnswer::Accept, false, true}, Case{platform::ConsentAnswer::Refuse, false, false},
          Case{platform::ConsentAnswer::Accept, true, false}}) {
        platform::ServiceSettings settings;
        settings.consent = c.answer;
        settings.offline = c.offline;
        platform::Services::Use(settings);
        auto& target = engine::World::Main().Create("AdsHolder");
        auto& gate = engine::World::Main().Create("Gate").AddComponent<GDPRS>();
        // Set after the component is added but before the first frame. The gate uses this object
        // later, as the place where the facade component is put.
        gate.adsControllerGo = &target;
        Seconds(1);
        EXPECT_EQ(target.GetComponent<Tamsel::Monetization::Advertising>() != nullptr, c.facade);
        // Says that the gate has finished, not that ads are allowed: after a refusal it is true
        // while no facade exists. Offline, neither happens.
        EXPECT_EQ(gate.isInitialized, !c.offline);
        engine::World::Main().Clear();
        platform::Consent::ForgetRun();
        // The facade keeps state outside the world, so clearing the world is not enough between
        // cases.
        Tamsel::Monetization::Advertising::ResetForTests();
    }
}

TEST_F(AdsControllerTest, AnEmptyRemoteNativeIdKeepsTheWorkingOne) {
    StartServices();
    ads->adsConfig->androidNativeFullScreenAdId = "working-full";
    ads->adsConfig->androidNativeCollapsibleBannerId = "working-banner";
    // The two ids are judged separately: the empty one is ignored and the other still replaces its
    // old value.
    ads->SetRemoteDataForNativeAds("", "new-banner");
    EXPECT_EQ(ads->adsConfig->androidNativeFullScreenAdId, "working-full");
    EXPECT_EQ(ads->adsConfig->androidNativeCollapsibleBannerId, "new-banner");
}

} // namespace
} // namespace game
