#pragma once
/// The native-ad plug-in on the phone's side, as the bridge (android/bridge.h) reaches it, and the ad request
/// builders of the mobile-ads SDK that it reads. Its classes, registered by name:
///
///   com.tamsel.nativead.NativeFullScreenAd, com.tamsel.nativead.NativeBannerAd
///       new (activity, callback proxy); loadAd(unit, options, request), showAd(), hideAd(), destroy(),
///       getResponseInfo()
///   com.google.android.gms.ads.AdRequest$Builder, ...nativead.NativeAdOptions$Builder, ...VideoOptions$Builder,
///   android.os.Bundle, java.util.HashMap
///
/// The plug-in answers its callback proxy from a worker thread, on a later frame: onNativeAdLoaded,
/// onNativeAdFailedToLoaded(error), onAdShowedFullScreenContent, onAdImpression, onPaidEvent(precision, micros,
/// currency), onAdClicked, onAdDismissedFullScreenContent, onAdFailedToShowFullScreenContent(error). When a
/// full-screen ad closes, or fails to show, it also sends "OnNativeFullScreenAdClosed" to the scene object
/// named kReceiverObject. Its ads are house ads (house_ads.h); no fill, display failures and latency follow the
/// services settings' "native" format.
#include <string>

namespace platform {

class NativePlugin {
public:
    /// Registers the classes with the bridge (done once by itself; tests may call it again).
    static void Register();
    /// The scene object that hears the full-screen ad's closed message.
    static void SetReceiverObject(std::string name);
    [[nodiscard]] static const std::string& ReceiverObject();

    static constexpr const char* kFullScreenClass = "com.tamsel.nativead.NativeFullScreenAd";
    static constexpr const char* kBannerClass = "com.tamsel.nativead.NativeBannerAd";
    static constexpr const char* kFullScreenCallback = "com.tamsel.nativead.NativeFullScreenAdCallback";
    static constexpr const char* kBannerCallback = "com.tamsel.nativead.NativeBannerAdCallback";
    static constexpr const char* kClosedMessage = "OnNativeFullScreenAdClosed";
    static constexpr const char* kDefaultReceiverObject = "NativeFullScreenReceiver";
};

} // namespace platform
