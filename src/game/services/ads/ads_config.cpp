/*
 * Ties the members of the ad configuration to the names they go by in the engine's type
 * descriptions, and holds the setter for the two native ids and the text for the debug screen. The
 * option struct is described once and used for both native formats, so a field added to it appears
 * in both blocks of AdsConfig. No id is checked on the way in or out.
 */
#include "game/services/ads/ads_config.h"

#include "engine/content/codec.h"
#include "engine/content/type.h"

namespace game {

ENGINE_ENUM(NativeMediaAspectRatio, Unknown, Any, Landscape, Portrait, Square)
ENGINE_ENUM(AdChoicesPlacement, TopRightCorner, TopLeftCorner, BottomRightCorner, BottomLeftCorner)

void NativeAdOptions::Describe(engine::Type<NativeAdOptions>& type) {
    // The text key and the member are tied only by this call: renaming the member leaves the key
    // alone, while changing the key changes the name under which the value is known.
    type.Field("mediaAspectRatio", &NativeAdOptions::mediaAspectRatio)
        .Field("adChoicesPlacement", &NativeAdOptions::adChoicesPlacement)
        .Field("startMuted", &NativeAdOptions::startMuted)
        .Field("customControlsRequested", &NativeAdOptions::customControlsRequested)
        .Field("clickToExpandRequested", &NativeAdOptions::clickToExpandRequested);
}
ENGINE_TYPE(NativeAdOptions)

void AdsConfig::Describe(engine::Type<AdsConfig>& type) {
    type.Field("maxSdkId", &AdsConfig::maxSdkId)
        .Field("androidBannerId", &AdsConfig::androidBannerId)
        .Field("androidInterstitialId", &AdsConfig::androidInterstitialId)
        .Field("androidRewardId", &AdsConfig::androidRewardId)
        .Field("iosBannerId", &AdsConfig::iosBannerId)
        .Field("iosInterstitialId", &AdsConfig::iosInterstitialId)
        .Field("iosRewardId", &AdsConfig::iosRewardId)
        .Field("androidOdeeoAppKey", &AdsConfig::androidOdeeoAppKey)
        .Field("androidOdeeoPlacementId", &AdsConfig::androidOdeeoPlacementId)
        .Field("iosOdeeoAppKey", &AdsConfig::iosOdeeoAppKey)
        .Field("iosOdeeoPlacementId", &AdsConfig::iosOdeeoPlacementId)
        .Field("androidNativeFullScreenAdId", &AdsConfig::androidNativeFullScreenAdId)
        .Field("nativeFullScreenAdOptions", &AdsConfig::nativeFullScreenAdOptions)
        .Field("androidNativeCollapsibleBannerId", &AdsConfig::androidNativeCollapsibleBannerId)
        .Field("nativeCollapsibleBannerAdOptions", &AdsConfig::nativeCollapsibleBannerAdOptions)
        .Field("iosCollapsibleBannerId", &AdsConfig::iosCollapsibleBannerId)
        .Field("iosNativeId", &AdsConfig::iosNativeId)
        .Field("iosNativeBannerId", &AdsConfig::iosNativeBannerId);
}
ENGINE_TYPE(AdsConfig)

void AdsConfig::SetIdNativeAds(const std::string& fullScreenId, const std::string& collapsibleBannerId) {
    // Both ids are overwritten whatever they hold, so an empty argument blanks its id;
    // AdsController::SetRemoteDataForNativeAds writes the same fields but skips empty values.
    androidNativeFullScreenAdId = fullScreenId;
    androidNativeCollapsibleBannerId = collapsibleBannerId;
}

std::string AdsConfig::GetAdsLog() const {
    // Only Android ids go in, and the native full-screen id is not among them.
    return "Max banner: " + androidBannerId + " \n Max interstitial: " + androidInterstitialId +
           " \n Max reward: " + androidRewardId + " \n Odeeo Placement: " + androidOdeeoPlacementId +
           " \n Admob Collapsible Banner Ads: " + androidNativeCollapsibleBannerId;
}

} // namespace game
