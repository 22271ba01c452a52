/*
 * Runs the consent steps as a chain of callbacks: Start requests the consent information,
 * OnConsentInfoUpdated asks for the form if one is required, and OnFormDismissed passes the result
 * on. An error at either callback ends the chain with isInitialized still false and the facade not
 * added. LoadAndShowConsentForm and GDPRReset stand outside the chain and change neither.
 */
#include "game/services/ads/gdprs.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/services/ads/ads_manager.h"
#include "game/state/config_controller.h"
#include "game/state/game_config.h"
#include "platform/consent/consent.h"
#include "platform/device/device.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {
std::string Upper(std::string text) {
    // The character is taken as unsigned because std::toupper is undefined for negative values
    // other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
} // namespace

void GDPRS::Describe(engine::Type<GDPRS>& type) {
    type.Field("adsControllerGo", &GDPRS::adsControllerGo)
        .Method("LoadAndShowConsentForm", &GDPRS::LoadAndShowConsentForm)
        .Method("GDPRReset", &GDPRS::GDPRReset);
}
ENGINE_TYPE(GDPRS)

void GDPRS::Start() {
    engine::Log::Info("TestDeviceHashedId = {}", Upper(platform::Device::UniqueId()));
    platform::ConsentRequest request;
    request.tagForUnderAgeOfConsent = false;
    // The debug region and the device list are set only in test mode; with no game configuration
    // both keep their defaults.
    if (const GameConfig* game = ConfigController::Game(); game && game->isTestingGdpr) {
        request.debugGeography = platform::DebugGeography::EEA;
        request.testDeviceHashedIds = game->listDeviceId;
    }
    platform::Consent::RequestInfoUpdate(request, [self = engine::Handle<GDPRS>(this)](const std::string& error) {
        if (GDPRS* gate = self.Get()) gate->OnConsentInfoUpdated(error);
    });
}

void GDPRS::OnConsentInfoUpdated(const std::string& consentError) {
    if (!consentError.empty()) {
        engine::Log::Info("error consentError = {}", consentError);
        return;
    }
    platform::Consent::LoadAndShowFormIfRequired([self = engine::Handle<GDPRS>(this)](const std::string& error) {
        if (GDPRS* gate = self.Get()) gate->OnFormDismissed(error);
    });
}

void GDPRS::OnFormDismissed(const std::string& formError) {
    if (!formError.empty()) {
        engine::Log::Info("error consentError = {}", formError);
        return;
    }
    const bool canRequest = platform::Consent::CanRequestAds();
    engine::Log::Info("ConsentStatus = {}", platform::Name(platform::Consent::Status()));
    engine::Log::Info("CanRequestAds = {}", canRequest ? "True" : "False");
    // Passed on for a refusal too, so the audio ads hear false as well as true.
    AdsManager::SetAudioAdsConsent(canRequest);
    if (canRequest) {
        // Set before the facade is added, so the setting is already in place when the facade
        // starts.
        AdsManager::RaiseAdEventsOnMainThread();
        if (engine::Object* target = adsControllerGo.Get()) AdsManager::AddFacade(*target);
    }
    // True means the chain finished, not that ads are allowed: it is also set when canRequest is
    // false or the target object is gone.
    isInitialized = true;
}

void GDPRS::LoadAndShowConsentForm() {
    engine::Log::Info("LoadAndShowConsentForm Start!");
    platform::Consent::LoadAndShowForm([](const std::string& error) {
        if (!error.empty()) engine::Log::Info("error showError = {}", error);
    });
}

void GDPRS::GDPRReset() {
    engine::Log::Info("Reset Start!");
    platform::Consent::Reset();
}

} // namespace game
