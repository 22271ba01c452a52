#pragma once
/// The game's ad policy: the one service that decides whether an ad of each kind may show now, counts the
/// opportunities (level ends and replays) and the views, tells the game through Observer events, and reports
/// revenue with the placement and play mode the current screen announced.
///
/// Interstitials need consent, a level above the tuning's, enough opportunities and enough play since the last
/// one; when one may show but none is ready, the game goes on as after one. Rewarded views need consent and a
/// ready ad. Screens announce themselves before asking:
///
///     ads->SetDataForOnAdPaidEvent("popup_win", flow->playMode);
///     ads->ShowInterstitial([flow] { flow->CheckShowIntroWhenNextLevelInPopupWin(); });
///
/// Besides the network's formats it owns a native full-screen ad, a collapsible native banner and an audio icon ad.
#include "engine/animation/tween.h"
#include "game/services/ads/ads_config.h"
#include "game/state/singleton.h"
#include "tamsel/core/action.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
template <class T> class Type;
} // namespace engine

namespace game {

class Level;
class LevelPuzzle;
class LevelSelect;
class LevelLong;
class LevelChallenge;
class NativeAds;

class AdsController final : public SingletonDontDestroy<AdsController> {
public:
    using Callback = std::function<void()>;

    std::shared_ptr<AdsConfig> adsConfig;

    static void Describe(engine::Type<AdsController>& type);

    AdsController();
    ~AdsController() override;

    void ShowInterstitial(const Callback& completeCallback = {}, Callback displayCallback = {});
    void ShowRewardAds(const Callback& completeCallback = {}, Callback displayCallback = {},
                       Callback closeCallback = {}, Callback skipCallback = {});
    void ShowBanner();
    void DestroyBanner();
    void SetDataForOnAdPaidEvent(const std::string& placement, const std::string& playMode);
    [[nodiscard]] const std::string& Placement() const { return _placement; }
    [[nodiscard]] const std::string& PlayMode() const { return _playMode; }

    // Native full-screen ad.
    void ShowNativeAds();
    void LoadNativeAd();
    void HideNativeAds();
    void DestroyNativeAds();
    void LogResponseNativeAdsInfo();
    // Collapsible native banner.
    void LoadAndShowNativeBannerAd();
    void DestroyNativeBannerAd();
    // Audio icon ad.
    void ShowOdeeoIconAds();
    void AdOnShow();
    void AdOnClose();

    /// From the remote configuration. An empty id keeps the working one.
    void SetRemoteDataForNativeAds(const std::string& fullScreenId, const std::string& collapsibleBannerId);
    [[nodiscard]] float timeNativeFullScreenAd() const { return _timeNativeFullScreenAd; }
    void SetTimeNativeFullScreenAd(float seconds) { _timeNativeFullScreenAd = seconds; }
    [[nodiscard]] int enableNativeFullScreenAd() const { return _enableNativeFullScreenAd; }
    void SetEnableNativeFullScreenAd(int value) { _enableNativeFullScreenAd = value; }
    [[nodiscard]] int enableNativeCollapsibleBannerAd() const { return _enableNativeCollapsibleBannerAd; }
    void SetEnableNativeCollapsibleBannerAd(int value) { _enableNativeCollapsibleBannerAd = value; }

    [[nodiscard]] bool IsEnableToShowInter() const;
    [[nodiscard]] bool IsEnableToShowBanner() const;
    void Reset();

    // Pacing, for the debug screen and tests.
    [[nodiscard]] int AdsCounter() const { return _adsCounter; }
    [[nodiscard]] float TimePlay() const { return _timePlay; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    /// Play time between two interstitials on devices with less memory uses its own tuning.
    static constexpr int kLargeMemoryMegabytes = 2048;
    static constexpr float kNativeBannerShowDelay = 0.15f;

    void OnInterstitialDone(const Callback& completeCallback);
    void OnAdsCountReplay() { ++_adsCounter; }
    void OnAdsCount(Level&) { ++_adsCounter; }
    void OnAdsCountLevelPuzzle(LevelPuzzle&) { ++_adsCounter; }
    void OnAdsCountLevelSelect(LevelSelect&) { ++_adsCounter; }
    void OnAdsCountLevelLong(LevelLong&) { ++_adsCounter; }
    void OnAdsCountLevelChallenge(LevelChallenge&) { ++_adsCounter; }
    void OnMediationInitialized();
    [[nodiscard]] static bool ConsentAllowsAds();

    std::string _placement;
    std::string _playMode;
    int _adsCounter = 0;
    float _timePlay = 999;
    bool _isInitializationInProgress = false;
    bool _isEnableToShowOdeeoAds = false;
    float _timeNativeFullScreenAd = 150;
    float _timeNativeFullScreenAdCounter = 999;
    int _enableNativeFullScreenAd = 1;
    int _enableNativeCollapsibleBannerAd = 1;
    engine::Tween _nativeCollapsibleBannerAdSequence;
    /// A collapsible banner opening or closing, told to the screens' pieces that make way for it: the network
    /// banner's expand and collapse, and the native banner from its show to its destroy.
    Tamsel::Action<> bannerExpanded_, bannerCollapsed_;
    bool nativeBannerShown_ = false;
    /// The native formats and the audio ad, kept apart from the policy's rules.
    std::unique_ptr<NativeAds> native_;
};

} // namespace game
