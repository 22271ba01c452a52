/*
 * Gates each public ad call of a network client before handing it to the Internal... step that the
 * derived client supplies. Loads and shows ask in turn whether the SDK is there, whether the
 * client is initialised and whether the format's ad is ready; a load goes on when it is not ready,
 * a show when it is. The gates stay closed until isInitialized is set, which nothing here does, so
 * that falls to the derived client. Events take the other way, from the Call... posters through
 * Post to the main-thread queue.
 */
#include "tamsel/ads/ad_client.h"

#include "engine/content/codec.h"
#include "engine/core/log.h"
#include "tamsel/core/runtime.h"

namespace Tamsel::Monetization {

std::string AdClient::NetworkName() const {
    switch (Network()) {
    case EAdNetwork::None:
        return "None";
    case EAdNetwork::Admob:
        return "Admob";
    case EAdNetwork::Applovin:
        return "Applovin";
    }
    return "None";
}

// The action keeps `this` and a reference to the event, not copies, so the client must outlive the
// queued action. Listeners are looked up when the action runs: one added after the post but before
// that still hears the event, and one removed meanwhile does not.
void AdClient::Post(AdClientEvent& event) {
    Runtime::RunOnMainThread(MakeAction([this, &event] {
        if (!event.Empty()) event.Raise(this);
    }));
}

void AdClient::Initialize() {
    if (!IsSdkAvaiable()) {
        engine::Log::Info("{}", NoSdkMessage());
        return;
    }
    if (!IsInitialized()) {
        // InternalInit only starts the work as far as this base knows; CheckInitialize keeps
        // refusing until isInitialized turns true.
        InternalInit();
        return;
    }
    engine::Log::Info("{} client is already initialized. Ignoreing this call.", NetworkName());
}

bool AdClient::CheckInitialize(bool logMessage) {
    // Tested before the message, so a client for no network stays silent even when logMessage is
    // true.
    if (Network() == EAdNetwork::None) return false;
    if (!IsInitialized() && logMessage) engine::Log::Info("Please initialize the {} client first.", NetworkName());
    return IsInitialized();
}

void AdClient::ShowBannerAd() {
    if (!IsSdkAvaiable()) {
        engine::Log::Info("{}", NoSdkMessage());
        return;
    }
    if (CheckInitialize(true)) InternalShowBannerAd();
}

void AdClient::HideBannerAd() {
    // Unlike ShowBannerAd, hiding and destroying do not ask about the SDK; the initialised test
    // alone decides.
    if (CheckInitialize(true)) InternalHideBannerAd();
}

void AdClient::DestroyBannerAd() {
    if (CheckInitialize(true)) InternalDestroyBannerAd();
}

// Load is the public method to define, Ready the public readiness test and Step the derived
// client's work. A skipped load for a ready ad logs nothing, so callers may ask repeatedly.
#define PP_AD_LOAD(Load, Ready, Step)                                                                                  \
    void AdClient::Load() {                                                                                            \
        if (!IsSdkAvaiable()) {                                                                                        \
            engine::Log::Info("{}", NoSdkMessage());                                                                   \
            return;                                                                                                    \
        }                                                                                                              \
        if (!CheckInitialize(true)) return;                                                                            \
        if (Ready()) return;                                                                                           \
        Step();                                                                                                        \
    }

PP_AD_LOAD(LoadInterstitialAd, IsInterstitialAdReady, InternalLoadInterstitialAd)
PP_AD_LOAD(LoadRewardedAd, IsRewardedAdReady, InternalLoadRewardedAd)
PP_AD_LOAD(LoadRewardedInterstitialAd, IsRewardedInterstitialAdReady, InternalLoadRewardedInterstitialAd)
PP_AD_LOAD(LoadAppOpenAd, IsAppOpenAdReady, InternalLoadAppOpenAd)
#undef PP_AD_LOAD

bool AdClient::IsInterstitialAdReady() { return CheckInitialize(false) && InternalIsInterstitialAdReady(); }
// Passes false so that polling for readiness before initialisation does not fill the log; the load
// and show methods print that message themselves.
bool AdClient::IsRewardedAdReady() { return CheckInitialize(false) && InternalIsRewardedAdReady(); }
bool AdClient::IsRewardedInterstitialAdReady() {
    return CheckInitialize(false) && InternalIsRewardedInterstitialAdReady();
}
bool AdClient::IsAppOpenAdReady() { return CheckInitialize(false) && InternalIsAppOpenAdReady(); }

// Null means that a gate refused, so callers must test the result before using it.
IInterstitial* AdClient::ShowInterstitialAd() {
    if (!IsSdkAvaiable()) {
        engine::Log::Info("{}", NoSdkMessage());
        return nullptr;
    }
    if (!CheckInitialize(true)) return nullptr;
    if (IsInterstitialAdReady()) return InternalShowInterstitialAd();
    engine::Log::Info("Cannot show {} interstitial ad. Ad is not loaded.", NetworkName());
    return nullptr;
}

IRewarded* AdClient::ShowRewardedAd() {
    if (!IsSdkAvaiable()) {
        engine::Log::Info("{}", NoSdkMessage());
        return nullptr;
    }
    if (!CheckInitialize(true)) return nullptr;
    if (IsRewardedAdReady()) return InternalShowRewardedAd();
    engine::Log::Info("Cannot show {} rewarded ad : ad is not loaded.", NetworkName());
    return nullptr;
}

void AdClient::ShowRewardedInterstitialAd() {
    if (!IsSdkAvaiable()) {
        engine::Log::Info("{}", NoSdkMessage());
        return;
    }
    if (!CheckInitialize(true)) return;
    if (IsRewardedInterstitialAdReady()) {
        InternalShowRewardedInterstitialAd();
        return;
    }
    engine::Log::Info("Cannot show {} rewarded interstitial ad : ad is not loaded.", NetworkName());
}

void AdClient::ShowAppOpenAd() {
    if (!IsSdkAvaiable()) {
        engine::Log::Info("{}", NoSdkMessage());
        return;
    }
    if (!CheckInitialize(true)) return;
    if (IsAppOpenAdReady()) {
        // An ad already on screen makes this return without a message; the loaded ad is not used
        // up and can be shown by a later call.
        if (R::isShowingAd) return;
        InternalShowAppOpenAd();
        return;
    }
    engine::Log::Info("Cannot show {} app open ad : ad is not loaded.", NetworkName());
}

} // namespace Tamsel::Monetization
