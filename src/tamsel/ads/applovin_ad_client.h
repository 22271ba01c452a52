#pragma once
/// The mediation client: drives the mediation network (platform::AdNetwork) for all five formats. It turns the
/// network's callbacks into the base's main-thread events, the one-shot chains of the show handles, the
/// showing-ad flag R::isShowingAd, reloads after an ad closes and revenue reports (AppTracking). Unit ids come
/// from the mediation section of the ad settings, read at each call; an empty id turns its format off.
///
/// An ad that fails to show ends as a closed one would, so that nobody waits for it: the flag is cleared, an
/// interstitial runs its completion, a rewarded ad its closed and skipped actions, and a new ad is asked for.
#include "platform/ads/ad_network.h"
#include "tamsel/ads/ad_client.h"
#include "tamsel/ads/ad_settings.h"

#include <functional>

namespace Tamsel::Monetization {

class ApplovinAdClient;

class ApplovinBannerLoader {
public:
    explicit ApplovinBannerLoader(ApplovinAdClient& client);
    [[nodiscard]] float AdaptiveHeight() const;

private:
    ApplovinAdClient& client_;
};

class ApplovinInterstitialLoader : public IInterstitial {
public:
    explicit ApplovinInterstitialLoader(ApplovinAdClient& client);
    void Register(std::string_view key, std::function<void()> action) override;

private:
    ApplovinAdClient& client_;
};

class ApplovinRewardedLoader : public IRewarded {
public:
    explicit ApplovinRewardedLoader(ApplovinAdClient& client);
    void Register(std::string_view key, std::function<void()> action) override;

private:
    ApplovinAdClient& client_;
};

class ApplovinRewardedInterstitialLoader {
public:
    explicit ApplovinRewardedInterstitialLoader(ApplovinAdClient& client);
};

class ApplovinAppOpenLoader {
public:
    explicit ApplovinAppOpenLoader(ApplovinAdClient& client);
};

class ApplovinAdClient final : public AdClient {
public:
    static constexpr const char* NO_SDK_MESSAGE = "SDK missing. Please import applovin max plugin.";
    static ApplovinAdClient& Instance();

    [[nodiscard]] EAdNetwork Network() const override { return EAdNetwork::Applovin; }
    [[nodiscard]] bool IsBannerAdSupported() const override { return true; }
    [[nodiscard]] bool IsInsterstitialAdSupport() const override { return true; }
    [[nodiscard]] bool IsRewardedAdSupport() const override { return true; }
    [[nodiscard]] bool IsRewardedInterstitialAdSupport() const override { return true; }
    [[nodiscard]] bool IsAppOpenAdSupport() const override { return true; }
    [[nodiscard]] bool IsSdkAvaiable() const override { return true; }
    [[nodiscard]] std::string NoSdkMessage() const override { return NO_SDK_MESSAGE; }
    [[nodiscard]] float GetAdaptiveBannerHeight() const override;

    // The network's own callbacks, raised in the network's callback.
    using Info = std::function<void(const platform::AdInfo&)>;
    using Failure = std::function<void(const platform::AdNetworkError&)>;
    using Reward = std::function<void(const std::string& label, std::int64_t amount)>;
    Info OnBannerAdLoaded, OnBannerAdClicked, OnBannerAdRevenuePaid;
    Failure OnBannerAdFaildToLoad;
    Info OnInterstitialAdClicked, OnInterstitialAdLoaded, OnInterstitialAdRevenuePaid;
    Failure OnInterstitialAdFaildToLoad, OnInterstitialAdFaildToDisplay;
    Info OnRewardedAdClicked, OnRewardedAdLoaded, OnRewardedAdRevenuePaid;
    Failure OnRewardedAdFaildToLoad, OnRewardedAdFaildToDisplay;
    Reward OnRewardedAdReceivedReward;
    Info OnRewardedInterstitialAdClicked, OnRewardedInterstitialAdLoaded, OnRewardedInterstitialAdRevenuePaid;
    Failure OnRewardedInterstitialAdFaildToLoad, OnRewardedInterstitialAdFaildToDisplay;
    Reward OnRewardedInterstitialAdReceivedReward;
    Info OnAppOpenAdClicked, OnAppOpenAdLoaded, OnAppOpenAdPaid;
    Failure OnAppOpenAdFaildToLoaded, OnAppOpenAdFaildToDisplay;

    // Chain slots of the show handles.
    std::function<void()> rewardedCompletedChain, rewardedDisplayChain, rewardedSkippedChain, rewardedClosedChain,
        interstitialDisplayChain, interstitialCompletedChain;

    // Relays, one per network callback.
    void InvokeInterstitialAdDisplayed();
    void InvokeInterstitialAdHidden();
    void InvokeInterstitialAdDisplayFailed(const platform::AdNetworkError& error);
    void InvokeRewardedAdDisplayed();
    void InvokeRewardedAdReceivedReward(const std::string& label, std::int64_t amount);
    void InvokeRewardedAdHidden();
    void InvokeRewardedAdDisplayFailed(const platform::AdNetworkError& error);
    void InvokeRewardedInterstitialAdDisplayed();
    void InvokeRewardedInterstitialAdReceivedReward(const std::string& label, std::int64_t amount);
    void InvokeRewardedInterstitialAdHidden();
    void InvokeRewardedInterstitialAdDisplayFailed(const platform::AdNetworkError& error);
    void InvokeAppOpenAdDisplayed();
    void InvokeAppOpenAdHidden();
    void InvokeAppOpenAdDisplayFailed(const platform::AdNetworkError& error);
    /// The revenue of any format: the client's callback, then AppTracking.
    void InvokeRevenuePaid(platform::AdFormat format, const platform::AdInfo& info);

    [[nodiscard]] bool IsBannerDestroyed() const { return isBannerDestroyed_; }
    /// Forgets everything (tests).
    static void ResetForTests();

protected:
    void InternalInit() override;
    void InternalShowBannerAd() override;
    void InternalHideBannerAd() override;
    void InternalDestroyBannerAd() override;
    void InternalLoadInterstitialAd() override;
    IInterstitial* InternalShowInterstitialAd() override;
    bool InternalIsInterstitialAdReady() override;
    void InternalLoadRewardedAd() override;
    IRewarded* InternalShowRewardedAd() override;
    bool InternalIsRewardedAdReady() override;
    void InternalLoadRewardedInterstitialAd() override;
    void InternalShowRewardedInterstitialAd() override;
    bool InternalIsRewardedInterstitialAdReady() override;
    void InternalLoadAppOpenAd() override;
    void InternalShowAppOpenAd() override;
    bool InternalIsAppOpenAdReady() override;

private:
    friend class ApplovinBannerLoader;
    void Subscribe();

    std::unique_ptr<ApplovinBannerLoader> banner_;
    std::unique_ptr<ApplovinInterstitialLoader> interstitial_;
    std::unique_ptr<ApplovinRewardedLoader> rewarded_;
    std::unique_ptr<ApplovinRewardedInterstitialLoader> rewardedInterstitial_;
    std::unique_ptr<ApplovinAppOpenLoader> appOpen_;
    bool isBannerDestroyed_ = false;
    bool isRewardedCompleted_ = false;
    bool isRewardedInterstitialCompleted_ = false;
};

} // namespace Tamsel::Monetization
