/*
 * Paces the ads with two values: a count of level ends and replays, and the time spent playing.
 * Update and the observer handlers raise them, IsEnableToShowInter compares them with the tuning,
 * and OnInterstitialDone sets both back to zero. A finished interstitial also arms the audio icon
 * and gives the native full-screen ad its turn. Network ads go out through AdsManager and the
 * other formats through native_, which OnAwake creates and Start already relies on.
 */
#include "game/services/ads/ads_controller.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "game/flow/game_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/native_ads.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "platform/consent/consent.h"
#include "platform/device/device.h"
#include "tamsel/ads/advertising.h"

namespace game {

void AdsController::Describe(engine::Type<AdsController>& type) { type.Field("adsConfig", &AdsController::adsConfig); }
ENGINE_TYPE(AdsController)

AdsController::AdsController() = default;
// Defined here, where NativeAds is a complete type; the header only forward-declares it, and the
// unique_ptr needs the full type to delete it.
AdsController::~AdsController() = default;

bool AdsController::ConsentAllowsAds() { return platform::Consent::CanRequestAds(); }

void AdsController::OnAwake() {
    if (!adsConfig) adsConfig = std::make_shared<AdsConfig>();
    native_ = std::make_unique<NativeAds>(*this);
    native_->StartAudioAds(_isInitializationInProgress);
}

void AdsController::Start() {
    Observer::ClickReplay.Subscribe(this, &AdsController::OnAdsCountReplay);
    Observer::WinLevel.Subscribe(this, &AdsController::OnAdsCount);
    Observer::LoseLevel.Subscribe(this, &AdsController::OnAdsCount);
    Observer::WinLevelPuzzle.Subscribe(this, &AdsController::OnAdsCountLevelPuzzle);
    Observer::LoseLevelPuzzle.Subscribe(this, &AdsController::OnAdsCountLevelPuzzle);
    Observer::WinLevelSelect.Subscribe(this, &AdsController::OnAdsCountLevelSelect);
    Observer::LoseLevelSelect.Subscribe(this, &AdsController::OnAdsCountLevelSelect);
    Observer::WinLevelLong.Subscribe(this, &AdsController::OnAdsCountLevelLong);
    Observer::LoseLevelLong.Subscribe(this, &AdsController::OnAdsCountLevelLong);
    ChallengeObserver::OnWinChallenge.Subscribe(this, &AdsController::OnAdsCountLevelChallenge);
    ChallengeObserver::OnLoseChallenge.Subscribe(this, &AdsController::OnAdsCountLevelChallenge);
    native_->ListenToMediationRevenue();
    bannerExpanded_ = Tamsel::MakeAction([] { Observer::ShowCollapsibleBanner.Raise(); });
    bannerCollapsed_ = Tamsel::MakeAction([] { Observer::HideCollapsibleBanner.Raise(); });
    // Both actions are kept as members because OnDestroy has to hand the same ones back to Remove.
    Tamsel::Monetization::Advertising::BannerlAdDisplayedEvent.Add(bannerExpanded_);
    Tamsel::Monetization::Advertising::BannerlAdClosedEvent.Add(bannerCollapsed_);
    LoadNativeAd();
}

void AdsController::OnDestroy() {
    Tamsel::Monetization::Advertising::BannerlAdDisplayedEvent.Remove(bannerExpanded_);
    Tamsel::Monetization::Advertising::BannerlAdClosedEvent.Remove(bannerCollapsed_);
    SingletonDontDestroy::OnDestroy();
}

void AdsController::Update() {
    const float dt = engine::Clock::Main().DeltaTime();
    _timeNativeFullScreenAdCounter += dt;
    // Play time stands still outside play, whereas the native ad's timer above does not depend on
    // it.
    if (GameManager::IsPlaying()) _timePlay += dt;
}

// Interstitial.

bool AdsController::IsEnableToShowInter() const {
    const float spacing = static_cast<float>(platform::Device::MemoryMegabytes() >= kLargeMemoryMegabytes
                                                 ? Data::TimeWinBetweenTwoInterstitial()
                                                 : Data::TimeWinBetweenTwoInterstitialFor2GbRam());
    // The level test is strict and the other two are not: with a turn-on level of 5, a count of 2
    // and a spacing of 60, level 5 is refused, while level 6 with 2 opportunities and 60 seconds
    // passes. _timePlay starts at 999, so a spacing up to that does not hold back the first ad.
    return ConsentAllowsAds() && Data::CurrentLevel() > Data::LevelTurnOnInterstitial() &&
           _adsCounter >= Data::CounterNumbBetweenTwoInterstitial() && _timePlay >= spacing;
}

void AdsController::ShowInterstitial(const Callback& completeCallback, Callback displayCallback) {
    // A refusal completes at once and leaves the pacing as it was, so callers can put the game's
    // next step in completeCallback without asking whether an ad showed.
    if (Data::IsTesting() || !IsEnableToShowInter()) {
        if (completeCallback) completeCallback();
        return;
    }
    Observer::RequestInterstitial.Raise();
    // The handle covers the controller being destroyed before the ad completes: the caller's
    // completion still runs, and only the bookkeeping is dropped.
    AdsManager::ShowInterstitial(
        [self = engine::Handle<AdsController>(this), completeCallback] {
            if (AdsController* ads = self.Get())
                ads->OnInterstitialDone(completeCallback);
            else if (completeCallback)
                completeCallback();
        },
        std::move(displayCallback));
}

void AdsController::OnInterstitialDone(const Callback& completeCallback) {
    // An allowed interstitial that found no ad comes here too: it counts as a view and resets the pacing.
    Data::SetInterstitialAdCount(Data::InterstitialAdCount() + 1);
    native_->TrackAttribution(NativeAds::Attribution::Interstitial);
    // Runs before the pacing is reset, so a callback that reads AdsCounter or TimePlay sees the
    // values from before the reset.
    if (completeCallback) completeCallback();
    _adsCounter = 0;
    _timePlay = 0;
    Observer::ShowInterstitial.Raise();
    // Arms one audio icon. ShowOdeeoIconAds also wants a non-zero count, and the count was just
    // cleared, so the icon waits for the next level end or replay.
    _isEnableToShowOdeeoAds = true;
    ShowNativeAds();
}

// Rewarded.

void AdsController::ShowRewardAds(const Callback& completeCallback, Callback displayCallback, Callback closeCallback,
                                  Callback skipCallback) {
    if (Data::IsTesting()) {
        if (completeCallback) completeCallback();
        return;
    }
    // Without consent none of the callbacks runs and nothing is counted, unlike a refused
    // interstitial, which completes.
    if (!ConsentAllowsAds()) return;
    // Counted at the request, whether or not an ad is ready.
    Data::SetRewardAdCount(Data::RewardAdCount() + 1);
    Observer::RequestReward.Raise();
    AdsManager::ShowRewardAds(
        [self = engine::Handle<AdsController>(this), completeCallback] {
            if (AdsController* ads = self.Get()) ads->native_->TrackAttribution(NativeAds::Attribution::Rewarded);
            if (completeCallback) completeCallback();
            Observer::ShowReward.Raise();
        },
        std::move(displayCallback), std::move(closeCallback), std::move(skipCallback));
}

// Mediation banner.

bool AdsController::IsEnableToShowBanner() const { return ConsentAllowsAds(); }

void AdsController::ShowBanner() {
    if (!IsEnableToShowBanner()) return;
    Data::SetBannerAdCount(Data::BannerAdCount() + 1);
    Observer::ShowBanner.Raise();
    native_->TrackAttribution(NativeAds::Attribution::Banner);
    AdsManager::ShowBanner();
}

void AdsController::DestroyBanner() { AdsManager::DestroyBanner(); }

void AdsController::SetDataForOnAdPaidEvent(const std::string& placement, const std::string& playMode) {
    _placement = placement;
    _playMode = playMode;
}

void AdsController::Reset() {
    _adsCounter = 0;
    _timePlay = 0;
}

void AdsController::SetRemoteDataForNativeAds(const std::string& fullScreenId, const std::string& collapsibleBannerId) {
    // A key the remote leaves undefined reads as empty; it must not blank the id that works.
    if (!fullScreenId.empty()) adsConfig->androidNativeFullScreenAdId = fullScreenId;
    if (!collapsibleBannerId.empty()) adsConfig->androidNativeCollapsibleBannerId = collapsibleBannerId;
}

// Native full-screen ad.

void AdsController::ShowNativeAds() {
    // Only the value 1 switches this format on. The timer starts at 999 against a default wait of
    // 150 seconds, so the first call gets past it.
    if (_enableNativeFullScreenAd != 1 || _timeNativeFullScreenAdCounter < _timeNativeFullScreenAd) return;
    if (!native_->HasFullScreen()) {
        LoadNativeAd();
        return;
    }
    // The wait starts again only after a successful show; a failed show or a missing ad leaves the
    // timer alone, so the next call may try at once.
    if (native_->ShowFullScreen()) _timeNativeFullScreenAdCounter = 0;
}

void AdsController::LoadNativeAd() { native_->LoadFullScreen(); }
void AdsController::HideNativeAds() { native_->HideFullScreen(); }
void AdsController::DestroyNativeAds() { native_->DestroyFullScreen(); }
void AdsController::LogResponseNativeAdsInfo() { native_->LogFullScreenResponse(); }

// Collapsible native banner.

void AdsController::LoadAndShowNativeBannerAd() {
    if (_enableNativeCollapsibleBannerAd != 1) return;
    DestroyNativeBannerAd();
    AdsManager::DestroyBanner();
    native_->LoadBanner([self = engine::Handle<AdsController>(this)] {
        AdsController* ads = self.Get();
        if (!ads) return;
        // Keeping the tween lets DestroyNativeBannerAd cancel a show still inside its 0.15 second
        // delay. If ShowBanner returns false, no event is raised and the flag stays false.
        ads->_nativeCollapsibleBannerAdSequence = ads->Timers().After(kNativeBannerShowDelay, [self] {
            AdsController* a = self.Get();
            if (!a || !a->native_->ShowBanner()) return;
            a->nativeBannerShown_ = true;
            Observer::ShowCollapsibleBanner.Raise();
        });
    });
}

void AdsController::DestroyNativeBannerAd() {
    _nativeCollapsibleBannerAdSequence.Kill();
    native_->DestroyBanner();
    // The hide event only answers an earlier show event; a banner destroyed during its load or
    // delay ends silently.
    if (!nativeBannerShown_) return;
    nativeBannerShown_ = false;
    Observer::HideCollapsibleBanner.Raise();
}

// Audio icon ad.

void AdsController::ShowOdeeoIconAds() {
    if (!_isEnableToShowOdeeoAds || _adsCounter == 0 || !native_->AudioAdReady()) return;
    _isEnableToShowOdeeoAds = false;
    native_->ShowAudioIcon();
}

void AdsController::AdOnShow() { native_->MuteMusicForAudioAd(true); }
void AdsController::AdOnClose() { native_->MuteMusicForAudioAd(false); }

} // namespace game
