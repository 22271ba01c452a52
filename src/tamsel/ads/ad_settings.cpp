/*
 * Describes the advertising settings to the engine's type system and gives access to the shared
 * AdSettings. Each Describe pairs field names with member pointers, and the macros at the end list
 * the enums and types, with the base type where there is one. The settings nest: AdSettings holds
 * the common, AdMob and MAX groups, and the last two hold one ad unit per format. ConvertPosition
 * stands apart and turns a banner position into a number.
 */
#include "tamsel/ads/ad_settings.h"

#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "tamsel/core/holders.h"

namespace Tamsel::Monetization {

// The mapping is spelled out because the numbers do not follow the order in which the positions
// are listed below: Top comes first but gives 1, TopLeft comes third but gives 0. A value outside
// the enum ends at 7, the same as Bottom.
int ApplovinBannerUnit::ConvertPosition() const {
    switch (position) {
    case EBannerPosition::Top:
        return 1;
    case EBannerPosition::Bottom:
        return 7;
    case EBannerPosition::TopLeft:
        return 0;
    case EBannerPosition::TopRight:
        return 2;
    case EBannerPosition::BottomLeft:
        return 6;
    case EBannerPosition::BottomRight:
        return 8;
    }
    return 7;
}

// The string is the name the engine gets and the pointer is the member it stands for. They are
// tied only by this pair, so renaming the member leaves the engine's name as it was, and a pointer
// to the wrong member of the same type would still compile.
void AdUnit::Describe(engine::Type<AdUnit>& type) {
    type.Field("androidId", &AdUnit::androidId).Field("iOSId", &AdUnit::iOSId);
}
void BannerAdUnit::Describe(engine::Type<BannerAdUnit>& type) { type.Field("position", &BannerAdUnit::position); }
// Names only the field this type adds. The position is described by BannerAdUnit and the two ids
// by AdUnit, the bases given in the ENGINE_TYPE lines below.
void ApplovinBannerUnit::Describe(engine::Type<ApplovinBannerUnit>& type) {
    type.Field("useAdaptiveBanner", &ApplovinBannerUnit::useAdaptiveBanner);
}
void AdmobBannerUnit::Describe(engine::Type<AdmobBannerUnit>& type) { type.Field("size", &AdmobBannerUnit::size); }
void AdmobAppOpenUnit::Describe(engine::Type<AdmobAppOpenUnit>& type) {
    type.Field("orientation", &AdmobAppOpenUnit::orientation);
}

// A new member needs its own Field call here; without it the engine is not told of the member, and
// nothing fails to compile.
void AdCommonSettings::Describe(engine::Type<AdCommonSettings>& type) {
    type.Field("autoInit", &AdCommonSettings::autoInit)
        .Field("autoLoadingAd", &AdCommonSettings::autoLoadingAd)
        .Field("adCheckingInterval", &AdCommonSettings::adCheckingInterval)
        .Field("adLoadingInterval", &AdCommonSettings::adLoadingInterval)
        .Field("privacyPolicyUrl", &AdCommonSettings::privacyPolicyUrl)
        .Field("enableGDPR", &AdCommonSettings::enableGDPR)
        .Field("enableMultipleDex", &AdCommonSettings::enableMultipleDex)
        .Field("hideAppOpenAdStartup", &AdCommonSettings::hideAppOpenAdStartup)
        .Field("currentNetwork", &AdCommonSettings::currentNetwork);
}

void MaxSettings::Describe(engine::Type<MaxSettings>& type) {
    type.Field("enable", &MaxSettings::enable)
        .Field("bannerAdUnit", &MaxSettings::bannerAdUnit)
        .Field("interstitialAdUnit", &MaxSettings::interstitialAdUnit)
        .Field("rewardedAdUnit", &MaxSettings::rewardedAdUnit)
        .Field("appOpenAdUnit", &MaxSettings::appOpenAdUnit)
        .Field("rewardedInterstitialAdUnit", &MaxSettings::rewardedInterstitialAdUnit)
        .Field("enableRequestAdAfterHidden", &MaxSettings::enableRequestAdAfterHidden)
        .Field("enableMaxAdReview", &MaxSettings::enableMaxAdReview);
}

// Both network groups have an `enable` and a `bannerAdUnit`, but the unit types differ. Here
// useAdaptiveBanner belongs to the whole group, whereas for MAX it sits in the banner unit.
void AdmobSettings::Describe(engine::Type<AdmobSettings>& type) {
    type.Field("enable", &AdmobSettings::enable)
        .Field("devicesTest", &AdmobSettings::devicesTest)
        .Field("bannerAdUnit", &AdmobSettings::bannerAdUnit)
        .Field("interstitialAdUnit", &AdmobSettings::interstitialAdUnit)
        .Field("rewardedAdUnit", &AdmobSettings::rewardedAdUnit)
        .Field("rewardedInterstitialAdUnit", &AdmobSettings::rewardedInterstitialAdUnit)
        .Field("appOpenAdUnit", &AdmobSettings::appOpenAdUnit)
        .Field("enableTestMode", &AdmobSettings::enableTestMode)
        .Field("useAdaptiveBanner", &AdmobSettings::useAdaptiveBanner);
}

void AdSettings::Describe(engine::Type<AdSettings>& type) {
    type.Field("runtimeAutoInitialize", &AdSettings::runtimeAutoInitialize)
        .Field("adCommonSettings", &AdSettings::adCommonSettings)
        .Field("admobSettings", &AdSettings::admobSettings)
        .Field("maxSettings", &AdSettings::maxSettings);
}

// Hands back a reference, so a change made through it reaches the shared object and not a copy.
AdSettings& AdSettings::Instance() { return ScriptableSettings<AdSettings>::Instance(); }

// Enum values are listed by name, so a new one must be added here as well as to the enum. Types
// without a Describe above, such as ApplovinRewardedUnit, still get a line that names their base.
ENGINE_ENUM(EAdNetwork, None, Admob, Applovin)
ENGINE_ENUM(EAutoLoadingAd, None, All)
ENGINE_ENUM(EBannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight)
ENGINE_ENUM(EBannerSize, Banner, LargeBanner, MediumRectangle, FullBanner, Leaderboard, SmartBanner)
ENGINE_TYPE(AdUnit)
ENGINE_TYPE(BannerAdUnit, AdUnit)
ENGINE_TYPE(InterstitialAdUnit, AdUnit)
ENGINE_TYPE(RewardedAdUnit, AdUnit)
ENGINE_TYPE(RewardedInterstitialAdUnit, AdUnit)
ENGINE_TYPE(AppOpenAdUnit, AdUnit)
ENGINE_TYPE(ApplovinBannerUnit, BannerAdUnit)
ENGINE_TYPE(ApplovinInterstitialUnit, InterstitialAdUnit)
ENGINE_TYPE(ApplovinRewardedUnit, RewardedAdUnit)
ENGINE_TYPE(ApplovinRewardedInterstitialUnit, RewardedInterstitialAdUnit)
ENGINE_TYPE(ApplovinAppOpenUnit, AppOpenAdUnit)
ENGINE_TYPE(AdmobBannerUnit, BannerAdUnit)
ENGINE_TYPE(AdmobIntestitialUnit, InterstitialAdUnit)
ENGINE_TYPE(AdmobRewardedUnit, RewardedAdUnit)
ENGINE_TYPE(AdmobRewardedInterstitialUnit, RewardedInterstitialAdUnit)
ENGINE_TYPE(AdmobAppOpenUnit, AppOpenAdUnit)
ENGINE_TYPE(AdCommonSettings)
ENGINE_TYPE(MaxSettings)
ENGINE_TYPE(AdmobSettings)
ENGINE_TYPE(AdSettings)

} // namespace Tamsel::Monetization
