#pragma once
/// The native-ad bridge: the two ad objects the game holds (a native full-screen ad and a native banner), the
/// client interfaces behind them and the choice of the platform's client factory. Each ad is used in two
/// stages: a static Load with a completion taking (ad, error), then the ad's operations and events. Every
/// event and both load results reach the game on the main thread (CustomNativeAd), whatever thread the
/// plug-in answers on.
///
///     NativeFullScreenAd::Load(unit, options, AdRequest{}, [this](auto ad, auto error) { ... });
#include "platform/ads/mobile_ads.h"
#include "tamsel/core/action.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Tamsel::NativeAd {

using platform::AdError;
using platform::AdRequest;
using platform::AdValue;
using platform::LoadAdError;
using platform::NativeAdOptions;
using platform::ResponseInfo;

/// What a platform client of either format offers.
class INativeAdClient {
public:
    virtual ~INativeAdClient() = default;
    ActionEvent<> OnAdLoaded;
    ActionEvent<std::shared_ptr<platform::ILoadAdErrorClient>> OnAdFailedToLoad;
    ActionEvent<std::shared_ptr<platform::IAdErrorClient>> OnAdFailedToPresentFullScreenContent;
    ActionEvent<> OnAdDidRecordImpression, OnAdDidPresentFullScreenContent, OnAdDidDismissFullScreenContent;
    ActionEvent<AdValue> OnPaidEvent;
    ActionEvent<> OnAdClicked;
    virtual void Load(const std::string& adUnitId, const NativeAdOptions& options, const AdRequest& request) = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void DestroyAd() = 0;
    virtual std::shared_ptr<platform::IResponseInfoClient> GetResponseInfoClient() = 0;
};

class INativeFullScreenAdClient : public INativeAdClient {};
class INativeBannerAdClient : public INativeAdClient {};

class INativeClientFactory {
public:
    virtual ~INativeClientFactory() = default;
    virtual std::shared_ptr<INativeFullScreenAdClient> BuildNativeFullScreenAdClient() = 0;
    virtual std::shared_ptr<INativeBannerAdClient> BuildNativeBannerAdClient() = 0;
};

/// Delivery of the bridge's events on the main thread.
class CustomNativeAd {
public:
    static inline bool RaiseAdEventsOnMainThread = true;
    static CustomNativeAd& Instance();
    /// Records the calling thread as the main thread.
    static void SetMainThreadSynchronizationContext();
    /// On the main thread, or with delivery off: runs the action now. From another thread: posts it to the
    /// main thread's queue (Runtime::RunOnMainThread).
    static void RaiseAction(std::function<void()> action);

private:
    static inline std::thread::id mainThreadId_{};
    static inline bool recorded_ = false;
};

/// The factory of the platform the game reports, chosen once: only the phone's exists.
class Utils {
public:
    static INativeClientFactory* GetClientFactory();
    /// Forgets the choice and the loads still waiting for their answer (tests).
    static void ResetForTests();
};

/// One ad object over its platform client; the full-screen ad and the banner are this class twice.
template <class Client, int Kind> class BasicNativeAd
    : public std::enable_shared_from_this<BasicNativeAd<Client, Kind>> {
public:
    using Callback = std::function<void(std::shared_ptr<BasicNativeAd>, std::shared_ptr<LoadAdError>)>;

    ActionEvent<AdValue> OnAdPaid;
    ActionEvent<> OnAdClicked, OnAdImpressionRecorded, OnAdFullScreenContentOpened, OnAdFullScreenContentClosed;
    /// Nothing raises it: the plug-in's failed-to-show report is not forwarded.
    ActionEvent<AdError> OnAdFullScreenContentFailed;

    /// Starts a load; the callback hears (ad, none) for each loaded report and (none, error) for a failure.
    static void Load(const std::string& adUnitId, const NativeAdOptions& options, const AdRequest& request,
                     Callback adLoadCallback);

    void Show() {
        if (client_) client_->Show();
    }
    void Hide() {
        if (client_) client_->Hide();
    }
    void Destroy() {
        if (client_) client_->DestroyAd();
    }
    [[nodiscard]] std::shared_ptr<ResponseInfo> GetResponseInfo() {
        return client_ ? std::make_shared<ResponseInfo>(client_->GetResponseInfoClient()) : nullptr;
    }
    /// Loads in flight: their clients are kept until their first answer.
    [[nodiscard]] static int PendingLoads();

    explicit BasicNativeAd(std::shared_ptr<Client> client) : client_(std::move(client)) {}

private:
    void Subscribe();
    std::shared_ptr<Client> client_;
};

using NativeFullScreenAd = BasicNativeAd<INativeFullScreenAdClient, 0>;
using NativeBannerAd = BasicNativeAd<INativeBannerAdClient, 1>;

extern template class BasicNativeAd<INativeFullScreenAdClient, 0>;
extern template class BasicNativeAd<INativeBannerAdClient, 1>;

} // namespace Tamsel::NativeAd
