// Remote configuration: defaults registered once the analytics answered, one fetch a run, and the fetched
// values copied where the game reads them. The tuning keys persist in the preferences; the native-ad values
// live in the ad policy for this run only.
#include "engine/core/log.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/data.h"
#include "game/state/stored.h"
#include "platform/remote_config/remote_config.h"

#include <charconv>
#include <map>
#include <stdexcept>
#include <string>

namespace game {

namespace {
using Defaults = std::map<std::string, platform::RemoteConfig::Value>;

/// A remote value as a whole number; anything else stops the apply step there.
int ParseInt(const std::string& key) {
    // The whole text has to be digits with an optional minus sign. "12" gives 12, while "12s"
    // stops before the end and " 12" fails at once. A number too large for int also sets an error
    // code and is refused.
    const std::string text = platform::RemoteConfig::GetString(key);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + text + "\" of " + key + " is not a whole number");
    return value;
}

// Accepts the text only when stof has used all of it: "2.5" uses 3 of 3 characters and passes,
// "2.5s" uses 3 of 4 and is refused. Unlike ParseInt, leading spaces get through, because stof
// skips them.
float ParseReal(const std::string& key) {
    const std::string text = platform::RemoteConfig::GetString(key);
    std::size_t used = 0;
    float value = 0;
    try {
        value = std::stof(text, &used);
    } catch (const std::exception&) {
        // stof throws out_of_range for numbers that do not fit, which ApplyRemoteValues does not
        // catch. Marking the text as unused turns both kinds of failure into the invalid_argument
        // it does catch.
        used = 0;
    }
    if (used == 0 || used != text.size())
        throw std::invalid_argument("\"" + text + "\" of " + key + " is not a number");
    return value;
}

void LogValue(const char* property, const std::string& value) {
    engine::Log::Warn("<color=Green>Data.{}: {}</color>", property, value);
}
} // namespace

// Called by OnDependencies once the analytics are available. The steps form a chain: collection
// on, defaults registered, then the fetch from the defaults' callback.
void FirebaseController::InitializeFirebase() {
    platform::Analytics::SetCollectionEnabled(true);
    // The two win intervals, general and for 2 GB devices, start from the same default. The
    // native-ad keys that ApplyRemoteValues also reads are not in this list.
    const Defaults defaults{
        {"USE_LEVEL_AB_TESTING", Data::DEFAULT_USE_LEVEL_AB_TESTING},
        {"LEVEL_TURN_ON_INTERSTITIAL", Data::DEFAULT_LEVEL_TURN_ON_INTERSTITIAL},
        {"COUNTER_NUMBER_BETWEEN_TWO_INTERSTITIAL", Data::DEFAULT_COUNTER_NUMBER_BETWEEN_TWO_INTERSTITIAL},
        {"SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL", Data::DEFAULT_SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL},
        {"SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL_FOR_2GB_RAM", Data::DEFAULT_SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL},
        {"SHOW_INTERSTITIAL_ON_LOSE_GAME", Data::DEFAULT_SHOW_INTERSTITIAL_ON_LOSE_GAME},
        {"SPACE_TIME_LOSE_BETWEEN_TWO_INTERSTITIAL", Data::DEFAULT_SPACE_TIME_LOSE_BETWEEN_TWO_INTERSTITIAL},
        {"USE_FIRST_INTRODUCTION_AB_TESTING", Data::DEFAULT_USE_FIRST_INTRODUCTION_AB_TESTING},
        {"ANDROID_CONTENT_UPDATE", Data::DEFAULT_ANDROID_CONTENT_UPDATE},
        {"ANDROID_VERSION_UPDATE", Data::DEFAULT_ANDROID_VERSION_UPDATE},
        {"IOS_CONTENT_UPDATE", Data::DEFAULT_IOS_CONTENT_UPDATE},
        {"IOS_VERSION_UPDATE", Data::DEFAULT_IOS_VERSION_UPDATE},
        {"ENABLE_POPUP_NOTIFICATION", Data::DEFAULT_ENABLE_POPUP_NOTIFICATION},
    };
    // The fetch waits for this callback so that the defaults are in place before any fetched
    // value. The handle covers the case that the service is gone by then.
    platform::RemoteConfig::SetDefaults(defaults, [self = engine::Handle<FirebaseController>(this)] {
        engine::Log::Info("RemoteConfig configured and ready!");
        if (FirebaseController* service = self.Get()) service->FetchDataAsync();
    });
}

void FirebaseController::FetchDataAsync() {
    engine::Log::Info("<color=Green>Fetching data from Firebase ...</color>");
    // The callback's own flag is ignored; ApplyRemoteValues decides by the status of the last
    // fetch.
    platform::RemoteConfig::Fetch([self = engine::Handle<FirebaseController>(this)](bool) {
        if (FirebaseController* service = self.Get()) service->ApplyRemoteValues();
    });
}

void FirebaseController::ApplyRemoteValues() {
    // After a failed fetch nothing is written, so the game goes on with the values already in
    // Data, which may come from an earlier run.
    if (platform::RemoteConfig::LastFetchStatus() != platform::FetchStatus::Success) {
        engine::Log::Info("<color=Red>Fetching data did not completed!</color>");
        return;
    }
    engine::Log::Info("Fetch completed successfully!");
    // Activation takes effect inside the call, so the reads below already see the fetched values.
    platform::RemoteConfig::Activate([](bool) {
        engine::Log::Warn("Remote data loaded and ready (last fetch time {}).",
                          stored::Date::Format(platform::RemoteConfig::LastFetchTime()));
    });
    // A value that is not a number ends the step at its key; the keys before it keep their new values.
    try {
        Data::SetUseLevelABTesting(ParseInt("USE_LEVEL_AB_TESTING"));
        Data::SetLevelTurnOnInterstitial(ParseInt("LEVEL_TURN_ON_INTERSTITIAL"));
        Data::SetCounterNumbBetweenTwoInterstitial(ParseInt("COUNTER_NUMBER_BETWEEN_TWO_INTERSTITIAL"));
        Data::SetTimeWinBetweenTwoInterstitial(ParseInt("SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL"));
        Data::SetTimeWinBetweenTwoInterstitialFor2GbRam(
            ParseInt("SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL_FOR_2GB_RAM"));
        // An example of a stop: if this value is not a number, the five settings above are already
        // new, while this one and everything below, native-ad values included, stay as they were.
        Data::SetUseShowInterstitialOnLoseGame(ParseInt("SHOW_INTERSTITIAL_ON_LOSE_GAME"));
        Data::SetTimeLoseBetweenTwoInterstitial(ParseInt("SPACE_TIME_LOSE_BETWEEN_TWO_INTERSTITIAL"));
        Data::SetUseFirstIntroductionAbTesting(ParseInt("USE_FIRST_INTRODUCTION_AB_TESTING"));
        // The update notices and versions are stored as plain text without parsing, so these four
        // lines cannot stop the step by their format.
        Data::SetAndroidContentUpdate(platform::RemoteConfig::GetString("ANDROID_CONTENT_UPDATE"));
        Data::SetAndroidVersionUpdate(platform::RemoteConfig::GetString("ANDROID_VERSION_UPDATE"));
        Data::SetIosContentUpdate(platform::RemoteConfig::GetString("IOS_CONTENT_UPDATE"));
        Data::SetIosVersionUpdate(platform::RemoteConfig::GetString("IOS_VERSION_UPDATE"));
        Data::SetEnablePopupNotification(ParseInt("ENABLE_POPUP_NOTIFICATION"));

        // Without an ads controller the native-ad values are passed over and the step still counts
        // as complete. Coming last, a bad native-ad value cannot cost the game its tuning
        // settings.
        if (AdsController* ads = AdsController::Instance()) {
            ads->SetEnableNativeFullScreenAd(ParseInt("ENABLE_ANDROID_NATIVE_FULL_SCREEN_AD"));
            ads->SetEnableNativeCollapsibleBannerAd(ParseInt("ENABLE_ANDROID_NATIVE_COLLAPSIBLE_BANNER_AD"));
            // Both ad ids go over in one call, after the two switches. A bad switch value
            // therefore leaves the ids untouched as well.
            ads->SetRemoteDataForNativeAds(
                platform::RemoteConfig::GetString("ANDROID_NATIVE_FULL_SCREEN_AD_ID"),
                platform::RemoteConfig::GetString("ANDROID_NATIVE_COLLAPSIBLE_BANNER_AD_ID"));
            // The only remote value here that may have a fraction, hence ParseReal.
            ads->SetTimeNativeFullScreenAd(ParseReal("TIME_BETWEEN_TWO_NATIVE_FULL_SCREEN"));
        }
    } catch (const std::invalid_argument& e) {
        // Returns before the listing below, so the closing "completed" line appears in the log
        // only when every value was taken over.
        engine::Log::Warn("Remote configuration stopped: {}", e.what());
        return;
    }

    engine::Log::Warn("<color=Green>Firebase Remote Config Fetching Values</color>");
    // The listing reads back from Data instead of repeating the remote texts, so it shows what the
    // game will really use. The interval for 2 GB devices and the native-ad values are not listed.
    LogValue("UseLevelABTesting", std::to_string(Data::UseLevelABTesting()));
    LogValue("LevelTurnOnInterstitial", std::to_string(Data::LevelTurnOnInterstitial()));
    LogValue("CounterNumbBetweenTwoInterstitial", std::to_string(Data::CounterNumbBetweenTwoInterstitial()));
    LogValue("TimeWinBetweenTwoInterstitial", std::to_string(Data::TimeWinBetweenTwoInterstitial()));
    LogValue("UseShowInterstitialOnLoseGame", std::to_string(Data::UseShowInterstitialOnLoseGame()));
    LogValue("TimeLoseBetweenTwoInterstitial", std::to_string(Data::TimeLoseBetweenTwoInterstitial()));
    LogValue("UseFirstIntroductionAbTesting", std::to_string(Data::UseFirstIntroductionAbTesting()));
    LogValue("AndroidContentUpdate", Data::AndroidContentUpdate());
    LogValue("AndroidVersionUpdate", Data::AndroidVersionUpdate());
    LogValue("IosContentUpdate", Data::IosContentUpdate());
    LogValue("IosVersionUpdate", Data::IosVersionUpdate());
    LogValue("EnablePopupNotification", std::to_string(Data::EnablePopupNotification()));
    engine::Log::Info("<color=Green>Firebase Remote Config Fetching completed!</color>");
}

} // namespace game
