#pragma once
/// The contract of every ad-network client behind the facade, and the base that keeps its common rules: a
/// client without its SDK only says so; nothing acts before it is initialised; a load is skipped while that
/// format is ready; showing an ad that is not loaded is refused with a message; and every event leaves the
/// client through the main-thread queue (Runtime::RunOnMainThread), so listeners always hear it on the main
/// thread, on a later frame.
#include "tamsel/ads/ads_util.h"
#include "tamsel/core/action.h"

#include <string>

namespace Tamsel::Monetization {

class IAdClient;
using AdClientEvent = ActionEvent<IAdClient*>;

class IAdClient {
public:
    virtual ~IAdClient() = default;
    [[nodiscard]] virtual EAdNetwork Network() const = 0;
    [[nodiscard]] virtual bool IsBannerAdSupported() const = 0;
    [[nodiscard]] virtual bool IsInsterstitialAdSupport() const = 0;
    [[nodiscard]] virtual bool IsRewardedAdSupport() const = 0;
    [[nodiscard]] virtual bool IsRewardedInterstitialAdSupport() const = 0;
    [[nodiscard]] virtual bool IsAppOpenAdSupport() const = 0;
    [[nodiscard]] virtual bool IsSdkAvaiable() const = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void RegisterAppStateChange() = 0;

    AdClientEvent OnBannerAdDisplayed, OnBannerAdCompleted;
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;

    AdClientEvent OnInterstitialAdCompleted, OnInterstitialAdDisplayed;
    virtual void LoadInterstitialAd() = 0;
    [[nodiscard]] virtual bool IsInterstitialAdReady() = 0;
    virtual IInterstitial* ShowInterstitialAd() = 0;

    AdClientEvent OnRewardedAdSkipped, OnRewardedAdCompleted, OnRewardedAdClosed, OnRewardedAdDisplayed;
    virtual void LoadRewardedAd() = 0;
    [[nodiscard]] virtual bool IsRewardedAdReady() = 0;
    virtual IRewarded* ShowRewardedAd() = 0;

    AdClientEvent OnRewardedInterstitialAdSkipped, OnRewardedInterstitialAdCompleted, OnRewardedInterstitialAdClosed,
        OnRewardedInterstitialAdDisplayed;
    virtual void LoadRewardedInterstitialAd() = 0;
    [[nodiscard]] virtual bool IsRewardedInterstitialAdReady() = 0;
    virtual void ShowRewardedInterstitialAd() = 0;

    AdClientEvent OnAppOpenAdCompleted, OnAppOpenAdDisplayed;
    virtual void LoadAppOpenAd() = 0;
    [[nodiscard]] virtual bool IsAppOpenAdReady() = 0;
    virtual void ShowAppOpenAd() = 0;

    virtual void ShowConsentForm() = 0;
    [[nodiscard]] virtual float GetAdaptiveBannerHeight() const = 0;
};

class AdClient : public IAdClient {
public:
    [[nodiscard]] virtual std::string NoSdkMessage() const = 0;
    [[nodiscard]] float GetAdaptiveBannerHeight() const override { return adaptiveBannerHeight; }
    [[nodiscard]] bool IsInitialized() const override { return isInitialized; }
    void Initialize() override;
    void RegisterAppStateChange() override {}
    /// False for the None network (silently); otherwise whether initialised, saying so when not and asked to.
    bool CheckInitialize(bool logMessage);

    void ShowBannerAd() override;
    void HideBannerAd() override;
    void DestroyBannerAd() override;
    void LoadInterstitialAd() override;
    bool IsInterstitialAdReady() override;
    IInterstitial* ShowInterstitialAd() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdReady() override;
    IRewarded* ShowRewardedAd() override;
    void LoadRewardedInterstitialAd() override;
    bool IsRewardedInterstitialAdReady() override;
    void ShowRewardedInterstitialAd() override;
    void LoadAppOpenAd() override;
    bool IsAppOpenAdReady() override;
    void ShowAppOpenAd() override;
    void ShowConsentForm() override {}

    // Event posters: each hands the event to the main-thread queue.
    void CallBannerAdDisplayed() { Post(OnBannerAdDisplayed); }
    void CallBannerAdCompleted() { Post(OnBannerAdCompleted); }
    void CallInterstitialAdCompleted() { Post(OnInterstitialAdCompleted); }
    void CallInterstitialAdDisplayed() { Post(OnInterstitialAdDisplayed); }
    void CallRewardedAdSkipped() { Post(OnRewardedAdSkipped); }
    void CallRewardedAdCompleted() { Post(OnRewardedAdCompleted); }
    void CallRewardedAdClosed() { Post(OnRewardedAdClosed); }
    void CallRewardedAdDisplayed() { Post(OnRewardedAdDisplayed); }
    void CallRewardedInterstitialAdSkipped() { Post(OnRewardedInterstitialAdSkipped); }
    void CallRewardedInterstitialAdCompleted() { Post(OnRewardedInterstitialAdCompleted); }
    void CallRewardedInterstitialAdClosed() { Post(OnRewardedInterstitialAdClosed); }
    void CallRewardedInterstitialAdDisplayed() { Post(OnRewardedInterstitialAdDisplayed); }
    void CallAppOpenAdCompleted() { Post(OnAppOpenAdCompleted); }
    void CallAppOpenAdDisplayed() { Post(OnAppOpenAdDisplayed); }

protected:
    virtual void InternalInit() = 0;
    virtual void InternalShowBannerAd() = 0;
    virtual void InternalHideBannerAd() = 0;
    virtual void InternalDestroyBannerAd() = 0;
    virtual void InternalLoadInterstitialAd() = 0;
    virtual IInterstitial* InternalShowInterstitialAd() = 0;
    virtual bool InternalIsInterstitialAdReady() = 0;
    virtual void InternalLoadRewardedAd() = 0;
    virtual IRewarded* InternalShowRewardedAd() = 0;
    virtual bool InternalIsRewardedAdReady() = 0;
    virtual void InternalLoadRewardedInterstitialAd() {}
    virtual void InternalShowRewardedInterstitialAd() {}
    virtual bool InternalIsRewardedInterstitialAdReady() { return false; }
    virtual void InternalLoadAppOpenAd() {}
    virtual void InternalShowAppOpenAd() {}
    virtual bool InternalIsAppOpenAdReady() { return false; }

    /// The network's name in messages ("Applovin").
    [[nodiscard]] std::string NetworkName() const;
    void Post(AdClientEvent& event);

    bool isInitialized = false;
    float adaptiveBannerHeight = 0;
};

/// The base of a direct client's per-format loader; it does nothing.
template <class Unit> class AdLoader {
public:
    virtual ~AdLoader() = default;
    Unit unit;
    [[nodiscard]] virtual bool IsReady() { return false; }
    virtual void Show() {}
    virtual void Load() {}
    virtual void Destroy() {}
};

} // namespace Tamsel::Monetization
