/*
 * Loads, shows and destroys the native full-screen and banner ads, runs the audio icon ad, and
 * passes paid impressions and clicks to attribution and analytics. A native load takes a new
 * number from its format's counter, and its answer is kept only while that number is still the
 * newest; otherwise the ad it brings is destroyed. Accepted ads sit in a shared state block that
 * pending callbacks reference only weakly, and the ad policy is reached through a handle checked
 * inside each callback. Loading must therefore come before showing, and the policy's configuration
 * must be set before any load.
 */
#include "game/services/ads/native_ads.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/screens/popup_controller.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/data.h"
#include "platform/attribution/attribution.h"
#include "platform/audio_ads/audio_ads.h"
#include "tamsel/ads/applovin_ad_client.h"
#include "tamsel/ads/native/native_ad.h"

#include <fmt/format.h>
#include <sstream>

namespace game {

namespace native = Tamsel::NativeAd;

namespace {
constexpr const char* kUsd = "USD";
constexpr const char* kNativeRevenueSource = "admob_sdk";
// Paid values arrive in millionths of a currency unit: 2,500,000 micros is 2.5.
constexpr double kMicros = 1000000;
/// The attribution events of each role, deployment values.
constexpr const char* kRevenueToken = "pp_ad_revenue";
constexpr const char* kBannerToken = "pp_banner";
constexpr const char* kInterstitialToken = "pp_interstitial";
constexpr const char* kRewardedToken = "pp_rewarded";

/// The texts of one native format in its logs and reports.
struct Format {
    // Needs exactly two placeholders, filled with the revenue and then the currency code. It is
    // parsed at run time, so the compiler does not catch a mismatch.
    const char* paidLog;
    // Sent to analytics as the ad format, so changing it splits the reported series; the other
    // texts here only reach the log.
    const char* name;
    const char* impressionLog;
    const char* clickedLog;
    const char* loadName;
};
// The ad callbacks keep references to these two constants rather than copies, so they need static
// storage; a Format built on the stack would dangle.
constexpr Format kFullScreen{"Native Full Screen ad paid {} {}.", "NativeAds",
                             "Native Full Screen ad recorded an impression.", "Native Full Screen ad was clicked.",
                             "Native Full Screen ad"};
constexpr Format kBanner{"Native Banner Ad paid {} {}.", "NativeBannerAd",
                         "Native Banner Ad ad recorded an impression.", "Native Banner Ad ad was clicked.",
                         "Native Banner ad"};

platform::NativeAdOptions Options(const NativeAdOptions& o) {
    platform::NativeAdOptions options;
    // The enums are converted by number, not by name, so the enumerators of the config's enum and
    // the platform's must keep the same values.
    options.mediaAspectRatio = static_cast<platform::MediaAspectRatio>(o.mediaAspectRatio);
    options.adChoicesPlacement = static_cast<platform::AdChoicesPlacement>(o.adChoicesPlacement);
    // Filled by position: start muted, custom controls, click to expand. All three are flags, so a
    // swapped pair would still compile.
    options.videoOptions = {o.startMuted, o.customControlsRequested, o.clickToExpandRequested};
    return options;
}
} // namespace

std::string RevenueText(double revenue) {
    std::ostringstream text;
    text << revenue;
    return text.str();
}

void TrackNativeRevenue(double revenue, const std::string& currency, const std::string& unit) {
    platform::Attribution::TrackAdRevenue({kNativeRevenueSource, revenue, currency, "", "", unit});
    platform::Attribution::TrackEvent(kRevenueToken, {{"revenue", RevenueText(revenue)}, {"currency", kUsd}});
}

void SetSoundMutedForAd(bool muted) {
    SoundController* sound = SoundController::Instance();
    if (!sound) return;
    // The player's switch is joined in on both paths: with muted false and music switched off, the
    // result is still mute. Music and effects are handled apart, so one missing source does not
    // stop the other from being set.
    if (auto* music = sound->backgroundAudio.Get()) music->mute = muted || !Data::BgSoundState();
    if (auto* fx = sound->fxAudio.Get()) fx->mute = muted || !Data::FxSoundState();
}

// Held by shared_ptr so that load callbacks can keep a weak_ptr to it and notice when NativeAds
// has gone.
struct NativeAds::Impl {
    // Not owned. Callbacks that may outlive the policy go through an engine::Handle instead of
    // this reference.
    AdsController& policy;
    std::shared_ptr<native::NativeFullScreenAd> fullScreen;
    std::shared_ptr<native::NativeBannerAd> banner;
    /// The newest request of each format; an answer to an older one is destroyed.
    int fullScreenRequest = 0;
    int bannerRequest = 0;

    // Dereferences adsConfig unchecked, so the policy must have its configuration before a load,
    // an audio start or a readiness query.
    AdsConfig& Config() { return *policy.adsConfig; }

    // Run once for each accepted ad, right after it is stored. The handlers are added rather than
    // replaced, so a second call on the same ad would report each paid impression twice. The unit
    // is copied into the callback because the ad outlives the load call.
    template <class Ad> void RegisterEventHandlers(Ad& ad, const Format& format, const std::string& unit) {
        engine::Handle<AdsController> self(&policy);
        ad.OnAdPaid.Add(Tamsel::MakeAction<platform::AdValue>([self, &format, unit](platform::AdValue value) {
            AdsController* ads = self.Get();
            if (!ads) return;
            // 12,345 micros become 0.012345. The narrowing to float leaves about seven significant
            // digits, one more than RevenueText writes, so the reported text is not affected.
            const double revenue = static_cast<float>(value.valueMicros / kMicros);
            engine::Log::Info(fmt::runtime(format.paidLog), revenue, value.currencyCode);
            // Attribution gets the number with the ad's own currency code, while the analytics
            // event below gets only the text together with the placement and play mode read at the
            // moment of payment.
            TrackNativeRevenue(revenue, value.currencyCode, unit);
            FirebaseController::OnAdRevenuePaidEvent(RevenueText(revenue), ads->Placement(), ads->PlayMode(),
                                                     format.name, "Google AdMob");
        }));
        ad.OnAdImpressionRecorded.Add(Tamsel::MakeAction([&format] { engine::Log::Info("{}", format.impressionLog); }));
        ad.OnAdClicked.Add(Tamsel::MakeAction([&format] { engine::Log::Info("{}", format.clickedLog); }));
    }

    /// The load callback of one format: logs, and hands a loaded ad of the newest request to `hold`.
    template <class Ad, class Hold> static typename Ad::Callback
    Answer(const std::weak_ptr<Impl>& owner, const Format& format, int Impl::*newest, int request, Hold hold) {
        // Shared by both formats: `newest` is a pointer to member that selects which counter to
        // compare, and `hold` stores the ad in the matching field. The owner is captured weakly,
        // so a pending load does not keep the state alive.
        return [owner, &format, newest, request, hold](std::shared_ptr<Ad> ad,
                                                       const std::shared_ptr<platform::LoadAdError>& error) {
            // The lock also keeps the state alive until this callback ends, even if something
            // called from `hold` destroys the NativeAds object.
            const std::shared_ptr<Impl> impl = owner.lock();
            // With loads 1 and 2 both pending the counter stands at 2, so answer 1 is turned away
            // whether it arrives before or after answer 2. This test comes before the error test,
            // so a superseded failure is not logged.
            if (!impl || request != (*impl).*newest) {
                // Superseded by a later load or a destroy: nobody will show or destroy it.
                if (ad) ad->Destroy();
                return;
            }
            // A failure leaves the held ad and the counter as they were and starts no retry;
            // asking again is up to the caller.
            if (error) {
                engine::Log::Warn("{} failed to load an ad with error : {}", format.loadName, error->ToString());
                return;
            }
            if (!ad) {
                engine::Log::Warn("Unexpected error: {} load event fired with  null ad and null error.",
                                  format.loadName);
                return;
            }
            auto response = ad->GetResponseInfo();
            engine::Log::Info("{} loaded with response : {}", format.loadName, response ? response->ToString() : "");
            // Comes last, so `hold` only ever receives a non-null ad from the newest request.
            hold(*impl, std::move(ad));
        };
    }
};

// The aggregate is filled by position, so the values must follow the order of the fields in Impl.
NativeAds::NativeAds(AdsController& policy) : impl_(std::make_shared<Impl>(Impl{policy, nullptr, nullptr, 0, 0})) {}
// Answers still on their way find no owner and destroy what they bring.
NativeAds::~NativeAds() = default;

// True from the moment an answer is accepted until DestroyFullScreen; a load still on its way does
// not count.
bool NativeAds::HasFullScreen() const { return impl_->fullScreen != nullptr; }

void NativeAds::LoadFullScreen() {
    // The held ad goes before the new request starts, so from here until the answer is accepted
    // HasFullScreen is false and ShowFullScreen does nothing.
    if (impl_->fullScreen) DestroyFullScreen();
    engine::Log::Info("Loading native Full Screen ad.");
    // The number is taken before Load so that the callback can carry it; raising the counter is
    // also what makes earlier pending answers stale.
    const int request = ++impl_->fullScreenRequest;
    const std::string unit = impl_->Config().androidNativeFullScreenAdId;
    native::NativeFullScreenAd::Load(unit, Options(impl_->Config().nativeFullScreenAdOptions), platform::AdRequest{},
                                     Impl::Answer<native::NativeFullScreenAd>(
                                         impl_, kFullScreen, &Impl::fullScreenRequest, request,
                                         [unit](Impl& impl, const std::shared_ptr<native::NativeFullScreenAd>& ad) {
                                             // Stored before the handlers are registered, so the
                                             // state already owns the ad when its events can first
                                             // fire.
                                             impl.fullScreen = ad;
                                             impl.RegisterEventHandlers(*ad, kFullScreen, unit);
                                         }));
}

bool NativeAds::ShowFullScreen() {
    // Tested before the mute, so a failed show leaves the game's sound alone.
    if (!impl_->fullScreen) return false;
    // Hiding or destroying the ad does not lift this mute; that takes a call to
    // SetSoundMutedForAd(false).
    SetSoundMutedForAd(true);
    engine::Log::Info("Showing Native Full Screen ad.");
    impl_->fullScreen->Show();
    return true;
}

void NativeAds::HideFullScreen() {
    // The ad stays held after hiding, so HasFullScreen remains true until it is destroyed.
    if (impl_->fullScreen) impl_->fullScreen->Hide();
}

void NativeAds::DestroyFullScreen() {
    if (!impl_->fullScreen) return;
    engine::Log::Info("Destroying Native Full Screen ad.");
    // Destroy is called explicitly before the pointer is dropped, and the pointer is then cleared
    // so that a second call returns early instead of destroying the same ad twice.
    impl_->fullScreen->Destroy();
    impl_->fullScreen.reset();
}

void NativeAds::LogFullScreenResponse() const {
    if (!impl_->fullScreen) return;
    auto response = impl_->fullScreen->GetResponseInfo();
    engine::Log::Info("{}", response ? response->ToString() : "");
}

// Unlike LoadFullScreen, this leaves a held banner in place while the request runs, so ShowBanner
// can still show it and a failed load does not take it away.
void NativeAds::LoadBanner(const std::function<void()>& loaded) {
    engine::Log::Info("Loading Native Banner Ad.");
    const int request = ++impl_->bannerRequest;
    const std::string unit = impl_->Config().androidNativeCollapsibleBannerId;
    native::NativeBannerAd::Load(unit, Options(impl_->Config().nativeCollapsibleBannerAdOptions), platform::AdRequest{},
                                 Impl::Answer<native::NativeBannerAd>(
                                     impl_, kBanner, &Impl::bannerRequest, request,
                                     [unit, loaded](Impl& impl, const std::shared_ptr<native::NativeBannerAd>& ad) {
                                         impl.banner = ad;
                                         impl.RegisterEventHandlers(*ad, kBanner, unit);
                                         // Runs after the banner is stored and its handlers are
                                         // registered, so the callback may call ShowBanner at
                                         // once. An empty function is allowed.
                                         if (loaded) loaded();
                                     }));
}

bool NativeAds::ShowBanner() {
    if (!impl_->banner) return false;
    impl_->banner->Show();
    return true;
}

void NativeAds::DestroyBanner() {
    // Raised before the early return, because a load may be pending while no banner is held. If
    // request 3 is on its way, the counter becomes 4 and answer 3 is destroyed on arrival.
    ++impl_->bannerRequest;
    if (!impl_->banner) return;
    engine::Log::Info("Destroying Native Banner ad.");
    impl_->banner->Destroy();
    impl_->banner.reset();
}

// Audio icon ad.

void NativeAds::StartAudioAds(bool& initializationInProgress) {
    engine::Handle<AdsController> self(&impl_->policy);
    // Only the call that finds the service neither initialized nor starting will create the icon.
    // Later calls still reach Initialize, but their callback stops at the `subscribe` test, so the
    // icon and its listeners are not doubled.
    const bool subscribe = !platform::AudioAds::IsInitialized() && !initializationInProgress;
    // Set through the caller's reference before Initialize, so a second call made while this one
    // is pending already sees it.
    if (subscribe) initializationInProgress = true;
    platform::AudioAds::Initialize(impl_->Config().androidOdeeoAppKey,
                                   [self, subscribe](bool ok, int code, const std::string& message) {
                                       AdsController* ads = self.Get();
                                       if (!ads || !subscribe) return;
                                       if (!ok) {
                                           engine::Log::Info("{}", code);
                                           engine::Log::Info("{}", message);
                                           return;
                                       }
                                       // Copied out of the configuration because the impression
                                       // listener runs long after this callback has returned.
                                       const std::string placement = ads->adsConfig->androidOdeeoPlacementId;
                                       platform::AudioAdListener listener;
                                       // The listeners outlast this callback, so they hold the
                                       // handle and test it again on each event instead of keeping
                                       // the pointer resolved above.
                                       listener.show = [self] {
                                           if (AdsController* a = self.Get()) a->AdOnShow();
                                       };
                                       listener.close = [self](const std::string&) {
                                           if (AdsController* a = self.Get()) a->AdOnClose();
                                       };
                                       listener.impression = [placement](double revenue) {
                                           TrackNativeRevenue(revenue, kUsd, placement);
                                           FirebaseController::OnAdRevenuePaidEvent(
                                               RevenueText(revenue), "popup_in_game", "Story", "AudioAd", "Odeeo");
                                       };
                                       listener.click = [] { FirebaseController::OnAdsRequest("popup_in_game"); };
                                       // The listener is moved away here, so every callback has to
                                       // be set before this line.
                                       platform::AudioAds::CreateIcon(placement, std::move(listener));
                                   });
}

bool NativeAds::AudioAdReady() const {
    const std::string& placement = impl_->Config().androidOdeeoPlacementId;
    // An icon that is already playing counts as not ready, even if another ad is available for the
    // placement.
    return !platform::AudioAds::IsPlaying(placement) && platform::AudioAds::IsAdAvailable(placement);
}

void NativeAds::ShowAudioIcon() {
    // Stays empty when the popup controller or its icon anchor is absent; ShowIcon is called
    // either way.
    std::string anchor;
    if (auto* popups = PopupController::Instance())
        if (auto* icon = popups->odeeoIconAnchor.Get()) anchor = icon->object().Name();
    platform::AudioAds::ShowIcon(impl_->Config().androidOdeeoPlacementId, anchor);
}

void NativeAds::MuteMusicForAudioAd(bool muted) {
    // With the player's music off, neither branch runs, so the end of an audio ad cannot turn on
    // music the player has silenced. Effects are not touched here, unlike in SetSoundMutedForAd.
    if (!Data::BgSoundState()) return;
    if (auto* sound = SoundController::Instance()) muted ? sound->MuteMusic() : sound->EnableMusic();
}

// Mediation revenue and attribution.

void NativeAds::ListenToMediationRevenue() {
    engine::Handle<AdsController> self(&impl_->policy);
    // One callback serves banner, interstitial and rewarded ads, with the format and network read
    // from the ad info. Unlike TrackNativeRevenue it sends attribution only the revenue event,
    // with no separate revenue record.
    auto paid = [self](const platform::AdInfo& info) {
        AdsController* ads = self.Get();
        if (!ads) return;
        FirebaseController::OnAdRevenuePaidEvent(RevenueText(info.revenue), ads->Placement(), ads->PlayMode(),
                                                 info.adFormat, info.networkName);
        platform::Attribution::TrackEvent(kRevenueToken, {{"revenue", RevenueText(info.revenue)}, {"currency", kUsd}});
    };
    auto clicked = [self](const platform::AdInfo&) {
        if (AdsController* ads = self.Get()) FirebaseController::OnAdsRequest(ads->Placement());
    };
    auto& client = Tamsel::Monetization::ApplovinAdClient::Instance();
    client.OnBannerAdRevenuePaid = client.OnInterstitialAdRevenuePaid = client.OnRewardedAdRevenuePaid = paid;
    client.OnBannerAdClicked = client.OnInterstitialAdClicked = client.OnRewardedAdClicked = clicked;
}

// The amount is used only by Revenue; the other three kinds send a bare event and ignore it.
void NativeAds::TrackAttribution(Attribution kind, double revenueUsd) {
    switch (kind) {
    case Attribution::Revenue:
        platform::Attribution::TrackEvent(kRevenueToken, {{"revenue", RevenueText(revenueUsd)}, {"currency", kUsd}});
        break;
    case Attribution::Banner:
        platform::Attribution::TrackEvent(kBannerToken);
        break;
    case Attribution::Interstitial:
        platform::Attribution::TrackEvent(kInterstitialToken);
        break;
    case Attribution::Rewarded:
        platform::Attribution::TrackEvent(kRewardedToken);
        break;
    }
}

} // namespace game
