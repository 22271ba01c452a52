#pragma once
/// The thin bridge from the ad policy to the framework's ad facade: shows with their one-shot callbacks
/// attached, and the few start-up calls the consent gate makes. Holds no state. Tester mode needs no ad.
#include <functional>

namespace engine {
class Object;
} // namespace engine

namespace game {

class AdsManager {
public:
    using Callback = std::function<void()>;

    AdsManager() = delete;

    /// Shows a ready interstitial, displayed then completed calling back; with none ready (or in tester mode)
    /// the completion runs at once.
    static void ShowInterstitial(Callback completeCallback, Callback displayCallback);
    /// In tester mode completes at once. Otherwise shows a ready rewarded ad, attaching displayed, closed,
    /// skipped and completed in that order; with none ready nothing happens.
    static void ShowRewardAds(Callback completeCallback, Callback displayCallback, Callback closeCallback,
                              Callback skipCallback);
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    [[nodiscard]] static bool IsRewardedAdReady();

    /// Starts the ad facade on this object (a second one removes itself).
    static void AddFacade(engine::Object& target);
    /// The ad events of the mobile-ads service are raised on the main thread from now on.
    static void RaiseAdEventsOnMainThread();
    /// Tells the audio ads whether the player consented.
    static void SetAudioAdsConsent(bool consent);
};

} // namespace game
