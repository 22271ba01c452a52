/*
 * Forwards show, hide and destroy calls to the framework's ad facade, but only once the facade has
 * started. The two kinds of full-screen ad differ when none is ready: an interstitial completes at
 * once so the game moves on, while a rewarded request ends without a callback. The remaining calls
 * set up the facade, the ad events and the audio ads' consent.
 */
#include "game/services/ads/ads_manager.h"

#include "engine/scene/object.h"
#include "game/state/data.h"
#include "platform/ads/mobile_ads.h"
#include "platform/audio_ads/audio_ads.h"
#include "tamsel/ads/ads_util.h"
#include "tamsel/ads/advertising.h"

namespace game {

namespace ads = Tamsel::Monetization;

namespace {
/// Each callback runs only if there is one.
std::function<void()> IfAny(AdsManager::Callback callback) {
    // The lambda owns the callback, so it outlives the show call; the check is made when the event
    // arrives, so an empty callback can be attached like the others.
    return [callback = std::move(callback)] {
        if (callback) callback();
    };
}
/// Before the facade has started (no consent, no settings) there is no ad to show, and asking its clients would
/// only log that they are not set up.
bool FacadeUp() { return ads::Advertising::IsInitialized(); }
} // namespace

void AdsManager::ShowInterstitial(Callback completeCallback, Callback displayCallback) {
    if (!Data::IsTesting() && FacadeUp() && ads::Advertising::IsInterstitialAdReady()) {
        ads::IInterstitial* shown = ads::Advertising::ShowInterstitialAd();
        // A null result falls through to the completion below, so a show that fails after the
        // ready check still lets the game go on. The callbacks are moved away only on the branch
        // that returns.
        if (shown) {
            ads::AdsUtil::OnCompleted(ads::AdsUtil::OnDisplayed(shown, IfAny(std::move(displayCallback))),
                                      IfAny(std::move(completeCallback)));
            return;
        }
    }
    if (completeCallback) completeCallback();
}

void AdsManager::ShowRewardAds(Callback completeCallback, Callback displayCallback, Callback closeCallback,
                               Callback skipCallback) {
    if (Data::IsTesting()) {
        if (completeCallback) completeCallback();
        return;
    }
    if (!FacadeUp() || !ads::Advertising::IsRewardedAdReady()) return;
    ads::IRewarded* shown = ads::Advertising::ShowRewardedAd();
    ads::AdsUtil::OnCompleted(
        ads::AdsUtil::OnSkipped(
            ads::AdsUtil::OnClosed(ads::AdsUtil::OnDisplayed(shown, IfAny(std::move(displayCallback))),
                                   IfAny(std::move(closeCallback))),
            IfAny(std::move(skipCallback))),
        IfAny(std::move(completeCallback)));
}

void AdsManager::ShowBanner() {
    if (FacadeUp()) ads::Advertising::ShowBannerAd();
}
void AdsManager::HideBanner() {
    if (FacadeUp()) ads::Advertising::HideBannerAd();
}
void AdsManager::DestroyBanner() {
    if (FacadeUp()) ads::Advertising::DestroyBannerAd();
}
// The facade test comes first, so the ready query is not made before start-up.
bool AdsManager::IsRewardedAdReady() { return FacadeUp() && ads::Advertising::IsRewardedAdReady(); }

void AdsManager::AddFacade(engine::Object& target) { target.AddComponent<ads::Advertising>(); }
void AdsManager::RaiseAdEventsOnMainThread() { platform::MobileAds::SetRaiseAdEventsOnMainThread(true); }
void AdsManager::SetAudioAdsConsent(bool consent) { platform::AudioAds::SetConsent(consent); }

} // namespace game
