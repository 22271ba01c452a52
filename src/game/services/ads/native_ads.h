#pragma once
/// What the ad policy owns besides the ad network's formats: the native full-screen ad, the collapsible native
/// banner and the audio icon ad, with their revenue reports, and the attribution events of every format. Only
/// the newest load of each native format counts: the answer to a request that a later load or a destroy has
/// superseded is destroyed, so a late banner never shows over the next screen and no ad is left behind.
#include <functional>
#include <memory>
#include <string>

namespace game {

class AdsController;

/// A revenue as the analytics take it: the number's shortest decimal text.
[[nodiscard]] std::string RevenueText(double revenue);
/// A native ad's paid impression as the attribution service hears it: the revenue record under `unit`, then
/// the revenue event in dollars.
void TrackNativeRevenue(double revenue, const std::string& currency, const std::string& unit);

/// Mutes the music and effects while an ad speaks; unmuting puts back what the player's switches say.
void SetSoundMutedForAd(bool muted);

class NativeAds {
public:
    enum class Attribution { Revenue, Banner, Interstitial, Rewarded };

    explicit NativeAds(AdsController& policy);
    ~NativeAds();
    NativeAds(const NativeAds&) = delete;
    NativeAds& operator=(const NativeAds&) = delete;

    // Full-screen.
    [[nodiscard]] bool HasFullScreen() const;
    void LoadFullScreen();
    /// Mutes the sound and shows the held ad; false when it is not held.
    bool ShowFullScreen();
    void HideFullScreen();
    void DestroyFullScreen();
    void LogFullScreenResponse() const;

    // Collapsible banner: loaded() runs once the newest load holds a banner.
    void LoadBanner(const std::function<void()>& loaded);
    /// False when no banner is held.
    bool ShowBanner();
    void DestroyBanner();

    // Audio icon ad.
    void StartAudioAds(bool& initializationInProgress);
    [[nodiscard]] bool AudioAdReady() const;
    void ShowAudioIcon();
    /// While the player's music is on.
    void MuteMusicForAudioAd(bool muted);

    void ListenToMediationRevenue();
    void TrackAttribution(Attribution kind, double revenueUsd = 0);

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace game
