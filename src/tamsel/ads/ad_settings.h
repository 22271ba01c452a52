/*
 * Gives the ad code plain structs to read its configuration from, with little logic beyond id
 * lookup and comparison. Unit types build on AdUnit in two steps, first by format and then by
 * network, so a network's unit adds just the fields that network needs. AdSettings groups the
 * common, Admob and Max parts, and its static accessors go through Instance(). CommonSettings(),
 * Max() and Admob() return references into that shared instance, so a write through them is seen
 * by later readers.
 */
#pragma once
/// The ad settings asset ("settings/AdSettings.yaml"): which network the facade uses, the loop's timing, the
/// start-up switches and the unit id of every format. Without the asset a fresh one with the defaults below
/// stands in (and a warning says so).
#include "tamsel/ads/ads_util.h"

#include <string>
#include <vector>

namespace engine {
// A declaration is enough here because the Describe functions take Type by reference; a source
// file that defines one with a body needs the full template.
template <class T> class Type;
}

namespace Tamsel::Monetization {

enum class EBannerPosition : std::int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5
};
enum class EBannerSize : std::int32_t {
    Banner = 0,
    LargeBanner = 1,
    MediumRectangle = 2,
    FullBanner = 3,
    Leaderboard = 4,
    SmartBanner = 5
};

/// One ad unit: its ids on the two phone platforms. Units are equal when their ids for this platform are.
struct AdUnit {
    std::string androidId, iOSId;
    AdUnit() = default;
    AdUnit(std::string android, std::string ios) : androidId(std::move(android)), iOSId(std::move(ios)) {}
    virtual ~AdUnit() = default;
    /// The id for the platform the game runs on: the game ships on Android.
    [[nodiscard]] virtual const std::string& Id() const { return androidId; }
    [[nodiscard]] const std::string& AndroidId() const { return androidId; }
    [[nodiscard]] const std::string& IosId() const { return iOSId; }
    [[nodiscard]] std::string ToString() const { return Id(); }
    // Hashes the same id that operator== compares, so equal units hash alike. Keep the two in step
    // if either changes.
    [[nodiscard]] std::size_t Hash() const { return std::hash<std::string>{}(Id()); }
    // Both sides go through the virtual Id(), so iOSId plays no part: {"a", "x"} equals {"a",
    // "y"}. Two default units are equal too, since both ids are empty.
    bool operator==(const AdUnit& other) const { return Id() == other.Id(); }
    static void Describe(engine::Type<AdUnit>& type);
};

struct BannerAdUnit : AdUnit {
    using AdUnit::AdUnit;
    // The inherited constructors set just the two ids, so a unit built from ids starts with this
    // position.
    EBannerPosition position = EBannerPosition::Bottom;
    static void Describe(engine::Type<BannerAdUnit>& type);
};
struct InterstitialAdUnit : AdUnit {
    using AdUnit::AdUnit;
    // The body is empty because this type adds no field of its own to AdUnit.
    static void Describe(engine::Type<InterstitialAdUnit>&) {}
};
struct RewardedAdUnit : AdUnit {
    using AdUnit::AdUnit;
    static void Describe(engine::Type<RewardedAdUnit>&) {}
};
struct RewardedInterstitialAdUnit : AdUnit {
    using AdUnit::AdUnit;
    static void Describe(engine::Type<RewardedInterstitialAdUnit>&) {}
};
struct AppOpenAdUnit : AdUnit {
    using AdUnit::AdUnit;
    static void Describe(engine::Type<AppOpenAdUnit>&) {}
};

struct ApplovinBannerUnit : BannerAdUnit {
    using BannerAdUnit::BannerAdUnit;
    bool useAdaptiveBanner = false;
    /// The network's spot for the position: centred top or bottom, or a corner; bottom centre otherwise.
    [[nodiscard]] int ConvertPosition() const;
    static void Describe(engine::Type<ApplovinBannerUnit>& type);
};
struct ApplovinInterstitialUnit : InterstitialAdUnit {
    using InterstitialAdUnit::InterstitialAdUnit;
    static void Describe(engine::Type<ApplovinInterstitialUnit>&) {}
};
struct ApplovinRewardedUnit : RewardedAdUnit {
    using RewardedAdUnit::RewardedAdUnit;
    static void Describe(engine::Type<ApplovinRewardedUnit>&) {}
};
struct ApplovinRewardedInterstitialUnit : RewardedInterstitialAdUnit {
    using RewardedInterstitialAdUnit::RewardedInterstitialAdUnit;
    static void Describe(engine::Type<ApplovinRewardedInterstitialUnit>&) {}
};
struct ApplovinAppOpenUnit : AppOpenAdUnit {
    using AppOpenAdUnit::AppOpenAdUnit;
    static void Describe(engine::Type<ApplovinAppOpenUnit>&) {}
};

struct AdmobBannerUnit : BannerAdUnit {
    using BannerAdUnit::BannerAdUnit;
    EBannerSize size = EBannerSize::Banner;
    static void Describe(engine::Type<AdmobBannerUnit>& type);
};
struct AdmobIntestitialUnit : InterstitialAdUnit {
    using InterstitialAdUnit::InterstitialAdUnit;
    static void Describe(engine::Type<AdmobIntestitialUnit>&) {}
};
struct AdmobRewardedUnit : RewardedAdUnit {
    using RewardedAdUnit::RewardedAdUnit;
    static void Describe(engine::Type<AdmobRewardedUnit>&) {}
};
struct AdmobRewardedInterstitialUnit : RewardedInterstitialAdUnit {
    using RewardedInterstitialAdUnit::RewardedInterstitialAdUnit;
    static void Describe(engine::Type<AdmobRewardedInterstitialUnit>&) {}
};
struct AdmobAppOpenUnit : AppOpenAdUnit {
    using AppOpenAdUnit::AppOpenAdUnit;
    /// The screen orientation the ad is made for; the game is portrait.
    std::string orientation = "Portrait";
    static void Describe(engine::Type<AdmobAppOpenUnit>& type);
};

struct AdCommonSettings {
    // Read once, in the facade's Start(). When false the game has to call
    // Advertising::Initialize() itself; until then requests go to the none client and log an
    // error.
    bool autoInit = true;
    // The facade compares this with the mode it last applied on each Update(), so changing it at
    // run time starts or stops the loading loop.
    EAutoLoadingAd autoLoadingAd = EAutoLoadingAd::All;
    // Seconds between two passes of the loading loop, read again after each pass.
    float adCheckingInterval = 8;
    // Least number of seconds between two load requests for one format. It is tested only when a
    // pass runs, so with 8 and 15 a format still not ready is requested again at about 16 seconds,
    // on the second pass after the first request.
    float adLoadingInterval = 15;
    std::string privacyPolicyUrl;
    bool enableGDPR = false;
    bool enableMultipleDex = false;
    // Makes the facade swallow the first app-open show after it wakes; later ones go through.
    bool hideAppOpenAdStartup = false;
    // Looked up on each request that names no client, so a change takes effect with the next one.
    EAdNetwork currentNetwork = EAdNetwork::Admob;
    static void Describe(engine::Type<AdCommonSettings>& type);
};

struct MaxSettings {
    bool enable = false;
    ApplovinBannerUnit bannerAdUnit;
    ApplovinInterstitialUnit interstitialAdUnit;
    ApplovinRewardedUnit rewardedAdUnit;
    ApplovinAppOpenUnit appOpenAdUnit;
    ApplovinRewardedInterstitialUnit rewardedInterstitialAdUnit;
    bool enableRequestAdAfterHidden = true;
    bool enableMaxAdReview = false;
    static void Describe(engine::Type<MaxSettings>& type);
};

struct AdmobSettings {
    bool enable = false;
    std::vector<std::string> devicesTest;
    AdmobBannerUnit bannerAdUnit;
    AdmobIntestitialUnit interstitialAdUnit;
    AdmobRewardedUnit rewardedAdUnit;
    AdmobRewardedInterstitialUnit rewardedInterstitialAdUnit;
    AdmobAppOpenUnit appOpenAdUnit;
    bool enableTestMode = false;
    bool useAdaptiveBanner = false;
    static void Describe(engine::Type<AdmobSettings>& type);
};

struct AdSettings {
    // Decides whether AutoAttach adds the facade at start-up; autoInit separately decides whether
    // that facade then initialises itself.
    bool runtimeAutoInitialize = true;
    AdCommonSettings adCommonSettings;
    AdmobSettings admobSettings;
    MaxSettings maxSettings;
    static void Describe(engine::Type<AdSettings>& type);

    /// The one instance (Tamsel::ScriptableSettings).
    static AdSettings& Instance();
    static bool RuntimeAutoInitialize() { return Instance().runtimeAutoInitialize; }
    static AdCommonSettings& CommonSettings() { return Instance().adCommonSettings; }
    static MaxSettings& Max() { return Instance().maxSettings; }
    static AdmobSettings& Admob() { return Instance().admobSettings; }
    // Returned by value; to change the network, write through CommonSettings() as
    // Advertising::SetCurrentNetwork does.
    static EAdNetwork CurrentNetwork() { return Instance().adCommonSettings.currentNetwork; }
};

} // namespace Tamsel::Monetization
