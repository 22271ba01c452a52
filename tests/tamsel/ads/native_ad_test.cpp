/*
 * Takes native ads from load to close against house ads, stepping frames by hand so that answers
 * arrive only while a test advances the loop. The fixture places a receiver object in the main
 * world; tests load an ad, show it, and then compare the ad's own events, the receiver's counter
 * and the journal of requests. Service settings have to be configured before the load or show they
 * are meant to affect. The last tests skip loading and work on the client, the option conversion
 * or the factory directly.
 */
#include "ads_fixture.h"
#include "engine/content/type.h"
#include "platform/ads/native_plugin.h"
#include "tamsel/ads/native/native_ad.h"
#include "tamsel/ads/native/native_android.h"

namespace tamsel_test {
namespace {

using namespace Tamsel::NativeAd;

/// Stands where the game's receiver stands: hears the plug-in's closed message by name.
class ClosedReceiver final : public engine::Component {
public:
    // Static because the world creates the component and the tests keep no pointer to it. It
    // outlives each test, so SetUp has to zero it.
    static inline int heard = 0;
    void OnNativeFullScreenAdClosed(std::string) { ++heard; }
    static void Describe(engine::Type<ClosedReceiver>& type) {
        // The handler is registered under this text, so the string has to stay as the sender
        // spells it even if the C++ method is renamed.
        type.Method("OnNativeFullScreenAdClosed", &ClosedReceiver::OnNativeFullScreenAdClosed);
    }
};
ENGINE_TYPE(ClosedReceiver)

class NativeAdTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Tamsel::Runtime::AutoInitialize();
        ClosedReceiver::heard = 0;
        engine::World::Main().Create(platform::NativePlugin::kDefaultReceiverObject).AddComponent<ClosedReceiver>();
    }
    void TearDown() override {
        Utils::ResetForTests();
        AdsTest::TearDown();
    }
    /// Loads a full-screen ad and gives it (or the error) once the answer has come.
    std::pair<std::shared_ptr<NativeFullScreenAd>, std::shared_ptr<LoadAdError>> Load() {
        std::shared_ptr<NativeFullScreenAd> ad;
        std::shared_ptr<LoadAdError> error;
        bool onMain = false;
        // The callback writes to this function's locals by reference, so the frames below must
        // deliver the answer before Load returns.
        NativeFullScreenAd::Load("pp-native", NativeAdOptions{}, AdRequest{}, [&](auto a, auto e) {
            ad = a;
            error = e;
            onMain = std::this_thread::get_id() == mainThread;
        });
        EXPECT_FALSE(ad || error) << "the answer comes on a later frame";
        Frames(3);
        EXPECT_TRUE(onMain) << "the plug-in answers on a worker thread; the game hears it on the main one";
        return {ad, error};
    }
    // Set while the fixture object is built, on the thread that runs the test, so the callback's
    // thread can be compared with it.
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(NativeAdTest, AShownAdIsAHouseAdWhoseCloseReachesTheAdAndTheReceiver) {
    auto [ad, error] = Load();
    ASSERT_TRUE(ad);
    EXPECT_FALSE(error);
    int opened = 0, closed = 0;
    std::int64_t paid = 0;
    ad->OnAdFullScreenContentOpened.Add(Tamsel::MakeAction([&] { ++opened; }));
    ad->OnAdFullScreenContentClosed.Add(Tamsel::MakeAction([&] { ++closed; }));
    ad->OnAdPaid.Add(Tamsel::MakeAction<AdValue>([&](AdValue v) { paid = v.valueMicros; }));
    ad->Show();
    Frames(3);
    EXPECT_EQ(opened, 1);
    EXPECT_GT(paid, 0);
    EXPECT_TRUE(platform::HouseAds::AnyFullScreen());
    Seconds(1.1);
    // Asserted, because without a successful close the counts below would say nothing about the
    // closed message.
    ASSERT_TRUE(platform::HouseAds::CloseTop());
    Frames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ClosedReceiver::heard, 1);
    EXPECT_FALSE(ad->GetResponseInfo()->GetResponseId().empty());
}

TEST_F(NativeAdTest, AnAdThatFailsToShowStillSendsItsClosedMessage) {
    platform::ServiceSettings settings;
    settings.latency = 0;
    // Only showing fails: the load still fills, so the ad is non-null and the failure appears
    // after Show.
    settings.displayFailure = {platform::AdFormat::Native};
    Configure(settings);
    auto [ad, error] = Load();
    ASSERT_TRUE(ad);
    ad->Show();
    Frames(3);
    EXPECT_FALSE(platform::HouseAds::AnyFullScreen());
    EXPECT_EQ(ClosedReceiver::heard, 1) << "the game unmutes its sound on this message";
}

TEST_F(NativeAdTest, AnUnfilledLoadReportsItsErrorAndKeepsNothing) {
    platform::ServiceSettings settings;
    settings.latency = 0;
    settings.noFill = {platform::AdFormat::Native};
    Configure(settings);
    auto [ad, error] = Load();
    EXPECT_FALSE(ad);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetMessage(), "No fill");
    EXPECT_NE(error->ToString().find("No fill"), std::string::npos);
    // A failed load must also leave the pending set, not just report its error.
    EXPECT_EQ(NativeFullScreenAd::PendingLoads(), 0);
}

TEST_F(NativeAdTest, ALoadWithoutACallbackAsksForNothing) {
    // The missing callback is reported as one error, which the fixture is told to expect. The
    // empty journal below shows that no request went out.
    expectedErrors = 1;
    NativeBannerAd::Load("pp-native-banner", NativeAdOptions{}, AdRequest{}, nullptr);
    Frames(3);
    EXPECT_EQ(NativeBannerAd::PendingLoads(), 0);
    EXPECT_TRUE(platform::Journal::Read("native_ads").empty());
}

TEST_F(NativeAdTest, AnEmptyRequestStillCarriesTheAgentTheOriginAndTheAdapterExtras) {
    NativeAdOptions options;
    options.adChoicesPlacement = platform::AdChoicesPlacement::BottomLeftCorner;
    // Load passes its own default options; the ones set above are used only for the conversion
    // further down.
    auto [ad, error] = Load();
    (void)ad;
    auto loads = platform::Journal::Read("native_ads");
    ASSERT_FALSE(loads.empty());
    // Entries are compared by index, so the order of the calls counts too: the agent first, then
    // the extras.
    const auto& request = loads.front()["request"];
    EXPECT_EQ(request[0]["call"], "setRequestAgent");
    EXPECT_EQ(request[0]["args"][0], AndroidConversions::BuildVersionString());
    EXPECT_EQ(request[1]["call"], "addNetworkExtrasBundle");
    EXPECT_EQ(request[1]["args"][0], "class com.google.ads.mediation.admob.AdMobAdapter");
    EXPECT_EQ(request[1]["args"][1]["adw"], "true");
    EXPECT_EQ(request[1]["args"][1][platform::MobileAds::kOriginKey], platform::MobileAds::kOriginValue);

    auto built = std::dynamic_pointer_cast<platform::android::JavaObject>(
        AndroidConversions::GetNativeAdOptionsJavaObject(options));
    ASSERT_TRUE(built);
    // The built object's toString gives its recorded builder calls as JSON, which lets the test
    // read them by position.
    auto record = nlohmann::json::parse(std::get<std::string>(built->Call("toString", {})));
    EXPECT_EQ(record[0]["call"], "setAdChoicesPlacement");
    EXPECT_EQ(record[0]["args"][0], 3);
    // The argument of the third call is itself a list of recorded calls, and its third entry is
    // the mute setting. It is true although the test never touched it.
    EXPECT_EQ(record[2]["args"][0][2]["call"], "setStartMuted");
    EXPECT_EQ(record[2]["args"][0][2]["args"][0], true);
}

TEST_F(NativeAdTest, APaidCallbackKeepsItsPrecisionMicrosAndCurrency) {
    auto client = NativeFullScreenAdClient::Create(platform::NativePlugin::kFullScreenClass,
                                                   platform::NativePlugin::kFullScreenCallback);
    AdValue got;
    client->OnPaidEvent.Add(Tamsel::MakeAction<AdValue>([&](AdValue v) { got = v; }));
    // The raw arguments come as precision, micros, currency. Here 3 becomes Precise, and 1'500'000
    // micros stand for 1.5 US dollars.
    client->Invoke("onPaidEvent", {std::int32_t{3}, std::int64_t{1'500'000}, std::string("USD")});
    EXPECT_EQ(got.precision, AdValue::Precision::Precise);
    EXPECT_EQ(got.valueMicros, 1'500'000);
    EXPECT_EQ(got.currencyCode, "USD");
}

// With the platform reported as Desktop, the factory throws std::logic_error instead of handing
// back a null client.
TEST_F(NativeAdTest, OffThePhoneNoClientIsBuilt) {
    EXPECT_THROW(
        {
            platform::ServiceSettings settings;
            settings.platform = platform::ReportedPlatform::Desktop;
            Configure(settings);
            NativeAdClientFactory{}.BuildNativeBannerAdClient();
        },
        std::logic_error);
}

} // namespace
} // namespace tamsel_test
