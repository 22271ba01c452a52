#pragma once
/// The one door to advertising. A component of which one instance is live, but every operation and event is
/// static: the game never holds it. Behind it stands the client of the network the ad settings name
/// (mediation, the direct client built without its SDK, or none). It forwards the game's requests after
/// guards of its own (a phone platform; app-open ads switched on), keeps the full-screen formats loaded with
/// a timed loop, shows an app-open ad whenever the game comes back to the front, and re-raises the client's
/// events as its own, on the main thread.
///
///     AdsUtil::OnCompleted(Advertising::ShowInterstitialAd(), [this] { Continue(); });
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "tamsel/ads/ad_client.h"
#include "tamsel/ads/ad_settings.h"

#include <string_view>

namespace Tamsel::Monetization {

class AdmobAdClient;
class ApplovinAdClient;

class Advertising final : public engine::Component {
public:
    static constexpr const char* APP_OPEN_ADS_KEY = "flag_app_open_ads";
    static constexpr float DEFAULT_TIMESTAMP = -1000;

    static ActionEvent<> BannerlAdDisplayedEvent, BannerlAdClosedEvent, InterstitialAdCompletedEvent,
        InterstitialAdDisplayedEvent, RewardedAdCompletedEvent, RewardedAdSkippedEvent, RewardedAdDisplayedEvent,
        RewardedAdClosedEvent, RewardedInterstitialAdCompletedEvent, RewardedInterstitialAdSkippedEvent,
        RewardedInterstitialAdDisplayedEvent, RewardedInterstitialAdClosedEvent, AppOpenAdCompletedEvent,
        AppOpenAdDisplayedEvent;

    /// The first facade that woke; none before.
    [[nodiscard]] static Advertising* Instance();
    static void Initialize();
    [[nodiscard]] static bool IsInitialized();
    [[nodiscard]] static EAutoLoadingAd AutoLoadingAdMode();
    static void SetAutoLoadingAdMode(EAutoLoadingAd mode);
    /// "none", "admob" or "applovin", trimmed and in any case; anything else selects Admob.
    static void SetCurrentNetwork(std::string_view network);
    static void SetCurrentNetwork(EAdNetwork network);
    static void TurnOffAppOpenAds();
    static void TurnOnAppOpenAds();
    [[nodiscard]] static bool IsAppOpenRemoved();
    static void SwitchToAndroidActivityNoOpenAd();
    /// The clients, set up on first use; none while the facade is not initialised.
    [[nodiscard]] static AdmobAdClient* GetAdmobAdClient();
    [[nodiscard]] static ApplovinAdClient* GetApplovinAdClient();

    static void ShowBannerAd();
    static void HideBannerAd();
    static void DestroyBannerAd();
    [[nodiscard]] static float GetAdaptiveBannerHeight();
    static void LoadInsterstitialAd();
    [[nodiscard]] static bool IsInterstitialAdReady();
    static IInterstitial* ShowInterstitialAd();
    static void LoadRewardedAd();
    [[nodiscard]] static bool IsRewardedAdReady();
    static IRewarded* ShowRewardedAd();
    static void LoadRewardedInterstitialAd();
    [[nodiscard]] static bool IsRewardedInterstitialAdReady();
    static void ShowRewardedInterstitialAd();
    static void LoadAppOpenAd();
    [[nodiscard]] static bool IsAppOpenAdReady();
    static void ShowAppOpenAd();
    static void ShowConsentFrom();

    // The same with a given client, under the facade's guards.
    static void ShowBannerAd(IAdClient& client);
    static void HideBannerAd(IAdClient& client);
    static void DestroyBannerAd(IAdClient& client);
    static void LoadInterstitialAd(IAdClient& client);
    [[nodiscard]] static bool IsInterstitialAdReady(IAdClient& client);
    static IInterstitial* ShowInterstitialAd(IAdClient& client);
    static void LoadRewardedAd(IAdClient& client);
    [[nodiscard]] static bool IsRewardedAdReady(IAdClient& client);
    static IRewarded* ShowRewardedAd(IAdClient& client);
    static void LoadRewardedInterstitialAd(IAdClient& client);
    [[nodiscard]] static bool IsRewardedInterstitialAdReady(IAdClient& client);
    static void ShowRewardedInterstitialAd(IAdClient& client);
    static void LoadAppOpenAd(IAdClient& client);
    [[nodiscard]] static bool IsAppOpenAdReady(IAdClient& client);
    static void ShowAppOpenAd(IAdClient& client);
    static void ShowConsentForm(IAdClient& client);

    /// The engine's test of running on a phone: the reported platform of the services settings.
    [[nodiscard]] static bool IsMobilePlatform();
    /// Adds the facade to the framework's own object at start-up when the ad settings ask for it.
    static void AutoAttach(engine::Object& runtimeObject);
    /// Forgets every static state (tests).
    static void ResetForTests();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static IAdClient& GetClientAlreadySetup();
    static IAdClient& SetupClient(EAdNetwork network);
    static void AutoLoad();
    engine::Routine AutoLoadLoop(float delay);
    void OnPause(bool paused);
};

} // namespace Tamsel::Monetization
