/*
 * Fills the AdClient interface twice with no working ad network behind it. The first client
 * answers directly in its overrides, with empty bodies, null handles and "not ready". The second
 * passes its operations to one loader per format, which it holds by value, so the show handles it
 * returns live as long as the client. It reports every format as supported but the SDK as
 * unavailable, so the two answers have to be read together.
 */
#pragma once
/// The clients that show nothing: NoneAdClient, which does nothing at all, and AdmobAdClient, the direct
/// mobile-ads client, which the game is built without: every operation only says its SDK is missing.
#include "tamsel/ads/ad_client.h"
#include "tamsel/ads/ad_settings.h"

namespace Tamsel::Monetization {

// Leaves the rewarded-interstitial and app-open operations to the base class, so those must keep a
// default body there or this class could no longer be instantiated.
class NoneAdClient final : public AdClient {
public:
    static NoneAdClient& Instance();
    [[nodiscard]] EAdNetwork Network() const override { return EAdNetwork::None; }
    [[nodiscard]] bool IsBannerAdSupported() const override { return false; }
    [[nodiscard]] bool IsInsterstitialAdSupport() const override { return false; }
    [[nodiscard]] bool IsRewardedAdSupport() const override { return false; }
    [[nodiscard]] bool IsRewardedInterstitialAdSupport() const override { return false; }
    [[nodiscard]] bool IsAppOpenAdSupport() const override { return false; }
    // True although no SDK is behind it: this client needs none, so none is missing.
    [[nodiscard]] bool IsSdkAvaiable() const override { return true; }
    [[nodiscard]] std::string NoSdkMessage() const override { return ""; }

protected:
    void InternalInit() override {}
    void InternalShowBannerAd() override {}
    void InternalHideBannerAd() override {}
    void InternalDestroyBannerAd() override {}
    void InternalLoadInterstitialAd() override {}
    // A null handle means there is nothing to register actions on, so callers have to check it
    // first.
    IInterstitial* InternalShowInterstitialAd() override { return nullptr; }
    bool InternalIsInterstitialAdReady() override { return false; }
    void InternalLoadRewardedAd() override {}
    IRewarded* InternalShowRewardedAd() override { return nullptr; }
    bool InternalIsRewardedAdReady() override { return false; }
};

class AdmobBannerLoader : public AdLoader<AdmobBannerUnit> {
public:
    void Hide() {}
};
// Plays two roles: the loader that the client drives, and the handle that the client returns from
// a show.
class AdmobInterstitialLoader : public AdLoader<AdmobIntestitialUnit>, public IInterstitial {
public:
    // Drops the action without storing it, so code that waits for it to run would wait for ever.
    void Register(std::string_view, std::function<void()>) override {}
};
class AdmobRewardedLoader : public AdLoader<AdmobRewardedUnit>, public IRewarded {
public:
    void Register(std::string_view, std::function<void()>) override {}
};
// This loader and the next implement no handle interface, because the show methods of their
// formats return nothing.
class AdmobRewardedInterstitialLoader : public AdLoader<AdmobRewardedInterstitialUnit> {};
class AdmobAppOpenLoader : public AdLoader<AdmobAppOpenUnit> {};

class AdmobAdClient final : public AdClient {
public:
    static constexpr const char* NO_SDK_MESSAGE = "SDK missing. Please import the AdMob (Google Mobile Ads) plugin.";
    static AdmobAdClient& Instance();
    [[nodiscard]] EAdNetwork Network() const override { return EAdNetwork::Admob; }
    [[nodiscard]] bool IsBannerAdSupported() const override { return true; }
    [[nodiscard]] bool IsInsterstitialAdSupport() const override { return true; }
    [[nodiscard]] bool IsRewardedAdSupport() const override { return true; }
    [[nodiscard]] bool IsRewardedInterstitialAdSupport() const override { return true; }
    [[nodiscard]] bool IsAppOpenAdSupport() const override { return true; }
    // Differs on purpose from the support answers above: the formats exist for this network, but
    // its SDK does not.
    [[nodiscard]] bool IsSdkAvaiable() const override { return false; }
    [[nodiscard]] std::string NoSdkMessage() const override { return NO_SDK_MESSAGE; }

    AdmobBannerLoader Banner;
    AdmobInterstitialLoader Interstitial;
    AdmobRewardedLoader Rewarded;
    AdmobRewardedInterstitialLoader RewardedInterstitial;
    AdmobAppOpenLoader AppOpen;

protected:
    void InternalInit() override {}
    // Requests a load before each show, so the caller need not load a banner first.
    void InternalShowBannerAd() override {
        Banner.Load();
        Banner.Show();
    }
    void InternalHideBannerAd() override {}
    void InternalDestroyBannerAd() override { Banner.Destroy(); }
    void InternalLoadInterstitialAd() override { Interstitial.Load(); }
    IInterstitial* InternalShowInterstitialAd() override {
        Interstitial.Show();
        // Never null, unlike the handle of NoneAdClient, but actions registered on it are
        // discarded.
        return &Interstitial;
    }
    bool InternalIsInterstitialAdReady() override { return Interstitial.IsReady(); }
    void InternalLoadRewardedAd() override { Rewarded.Load(); }
    IRewarded* InternalShowRewardedAd() override {
        Rewarded.Show();
        return &Rewarded;
    }
    bool InternalIsRewardedAdReady() override { return Rewarded.IsReady(); }
    void InternalLoadRewardedInterstitialAd() override { RewardedInterstitial.Load(); }
    void InternalShowRewardedInterstitialAd() override { RewardedInterstitial.Show(); }
    bool InternalIsRewardedInterstitialAdReady() override { return RewardedInterstitial.IsReady(); }
    void InternalLoadAppOpenAd() override { AppOpen.Load(); }
    void InternalShowAppOpenAd() override { AppOpen.Show(); }
    bool InternalIsAppOpenAdReady() override { return AppOpen.IsReady(); }
};

} // namespace Tamsel::Monetization
