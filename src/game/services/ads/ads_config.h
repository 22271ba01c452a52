#pragma once
/// The game's ad configuration: the ad keys and unit ids, the audio ad's placement and the options of the two
/// native formats. A designer-made asset (content/catalogs/ads_config.yaml); the ad policy reads its fields.
/// At run time only the two Android native unit ids change, in memory, from the remote configuration.
#include "game/state/types.h"

#include <memory>
#include <string>

namespace engine {
template <class T> class Type;
} // namespace engine

namespace game {

/// As the native-ad bridge passes them on.
enum class NativeMediaAspectRatio { Unknown = 0, Any = 1, Landscape = 2, Portrait = 3, Square = 4 };
enum class AdChoicesPlacement { TopRightCorner = 0, TopLeftCorner = 1, BottomRightCorner = 2, BottomLeftCorner = 3 };

struct NativeAdOptions {
    NativeMediaAspectRatio mediaAspectRatio = NativeMediaAspectRatio::Any;
    AdChoicesPlacement adChoicesPlacement = AdChoicesPlacement::TopRightCorner;
    bool startMuted = true;
    bool customControlsRequested = false;
    bool clickToExpandRequested = false;
    static void Describe(engine::Type<NativeAdOptions>& type);
};

class AdsConfig {
public:
    std::string maxSdkId;
    std::string androidBannerId, androidInterstitialId, androidRewardId;
    std::string iosBannerId, iosInterstitialId, iosRewardId;
    std::string androidOdeeoAppKey, androidOdeeoPlacementId;
    std::string iosOdeeoAppKey, iosOdeeoPlacementId;
    std::string androidNativeFullScreenAdId;
    NativeAdOptions nativeFullScreenAdOptions;
    std::string androidNativeCollapsibleBannerId;
    NativeAdOptions nativeCollapsibleBannerAdOptions{NativeMediaAspectRatio::Any, AdChoicesPlacement::BottomLeftCorner};
    std::string iosCollapsibleBannerId, iosNativeId, iosNativeBannerId;

    static void Describe(engine::Type<AdsConfig>& type);

    [[nodiscard]] bool IsBanner(const std::string& id) const { return id == androidBannerId; }
    [[nodiscard]] bool IsInterstitial(const std::string& id) const { return id == androidInterstitialId; }
    [[nodiscard]] bool IsReward(const std::string& id) const { return id == androidRewardId; }
    [[nodiscard]] const std::string& GetBannerId() const { return androidBannerId; }
    [[nodiscard]] const std::string& GetInterstitialId() const { return androidInterstitialId; }
    [[nodiscard]] const std::string& GetRewardId() const { return androidRewardId; }
    [[nodiscard]] const std::string& GetOdeeoAppKey() const { return androidOdeeoAppKey; }
    [[nodiscard]] const std::string& GetOdeeoPlacementId() const { return androidOdeeoPlacementId; }
    [[nodiscard]] const std::string& GetNativeFullScreenAdId() const { return androidNativeFullScreenAdId; }
    [[nodiscard]] const std::string& GetNativeCollapsibleBannerId() const { return androidNativeCollapsibleBannerId; }
    void SetIdNativeAds(const std::string& fullScreenId, const std::string& collapsibleBannerId);
    /// The ids in one text, for the debug screen.
    [[nodiscard]] std::string GetAdsLog() const;
};

} // namespace game
