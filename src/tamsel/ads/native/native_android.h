#pragma once
/// The phone side of the native-ad bridge: clients that create the plug-in's ad objects through the bridge,
/// call them by method name and hear the plug-in through a callback proxy; read-only clients over the
/// plug-in's error and response objects; and the conversion of requests and options into the phone's objects.
#include "platform/android/bridge.h"
#include "tamsel/ads/native/native_ad.h"

namespace Tamsel::NativeAd {

namespace Android = platform::android;

class AdErrorClient : public platform::IAdErrorClient {
public:
    explicit AdErrorClient(std::shared_ptr<Android::JavaObject> error) : error_(std::move(error)) {}
    [[nodiscard]] int GetCode() const override;
    [[nodiscard]] std::string GetDomain() const override;
    [[nodiscard]] std::string GetMessage() const override;
    [[nodiscard]] std::shared_ptr<platform::IAdErrorClient> GetCause() const override;
    [[nodiscard]] std::string ToString() const override;

protected:
    std::shared_ptr<Android::JavaObject> error_;
};

class LoadAdErrorClient final : public platform::ILoadAdErrorClient {
public:
    explicit LoadAdErrorClient(std::shared_ptr<Android::JavaObject> error) : error_(error), base_(std::move(error)) {}
    [[nodiscard]] int GetCode() const override { return base_.GetCode(); }
    [[nodiscard]] std::string GetDomain() const override { return base_.GetDomain(); }
    [[nodiscard]] std::string GetMessage() const override { return base_.GetMessage(); }
    [[nodiscard]] std::shared_ptr<platform::IAdErrorClient> GetCause() const override { return base_.GetCause(); }
    [[nodiscard]] std::string ToString() const override { return base_.ToString(); }
    [[nodiscard]] std::shared_ptr<platform::IResponseInfoClient> GetResponseInfoClient() const override;

private:
    std::shared_ptr<Android::JavaObject> error_;
    AdErrorClient base_;
};

class AdapterResponseInfoClient final : public platform::IAdapterResponseInfoClient {
public:
    explicit AdapterResponseInfoClient(std::shared_ptr<Android::JavaObject> info) : info_(std::move(info)) {}
    [[nodiscard]] std::string AdapterClassName() const override;
    [[nodiscard]] std::string AdSourceId() const override;
    [[nodiscard]] std::string AdSourceName() const override;
    [[nodiscard]] std::string AdSourceInstanceId() const override;
    [[nodiscard]] std::string AdSourceInstanceName() const override;
    [[nodiscard]] std::shared_ptr<platform::IAdErrorClient> AdError() const override;
    [[nodiscard]] std::int64_t LatencyMillis() const override;
    [[nodiscard]] std::map<std::string, std::string> AdUnitMapping() const override;
    [[nodiscard]] std::string ToString() const override;

private:
    std::shared_ptr<Android::JavaObject> info_;
};

/// Built over an ad or an error object: asks it for its response information once.
class ResponseInfoClient final : public platform::IResponseInfoClient {
public:
    explicit ResponseInfoClient(Android::JavaObject& owner);
    [[nodiscard]] std::string GetResponseId() const override;
    [[nodiscard]] std::string GetMediationAdapterClassName() const override;
    [[nodiscard]] std::vector<std::shared_ptr<platform::IAdapterResponseInfoClient>>
    GetAdapterResponses() const override;
    [[nodiscard]] std::shared_ptr<platform::IAdapterResponseInfoClient> GetLoadedAdapterResponseInfo() const override;
    [[nodiscard]] std::map<std::string, std::string> GetResponseExtras() const override;
    [[nodiscard]] std::string ToString() const override;

private:
    std::shared_ptr<Android::JavaObject> info_;
};

/// A client of one format: a callback proxy of the plug-in and the owner of its ad object.
template <class Interface> class NativeAdAndroidClient final : public Interface, public Android::JavaProxy {
public:
    /// Creates the proxy and the plug-in's ad object with (the running activity, the proxy).
    static std::shared_ptr<NativeAdAndroidClient> Create(const std::string& adClass, const std::string& callback);
    explicit NativeAdAndroidClient(const std::string& callback) : Android::JavaProxy(callback) {}

    void Load(const std::string& adUnitId, const NativeAdOptions& options, const AdRequest& request) override;
    void Show() override { Android::Bridge::Call(*nativeAd_, "showAd"); }
    void Hide() override { Android::Bridge::Call(*nativeAd_, "hideAd"); }
    void DestroyAd() override { Android::Bridge::Call(*nativeAd_, "destroy"); }
    std::shared_ptr<platform::IResponseInfoClient> GetResponseInfoClient() override {
        return std::make_shared<ResponseInfoClient>(*nativeAd_);
    }
    /// The plug-in's callbacks, by their interface's method names.
    void Invoke(const std::string& method, const Android::JavaArgs& args) override;

private:
    std::shared_ptr<Android::JavaObject> nativeAd_;
};

using NativeFullScreenAdClient = NativeAdAndroidClient<INativeFullScreenAdClient>;
using NativeBannerAdClient = NativeAdAndroidClient<INativeBannerAdClient>;

class NativeAdClientFactory final : public INativeClientFactory {
public:
    /// A new client on the phone; elsewhere std::logic_error "Called <operation> on non-Android runtime".
    std::shared_ptr<INativeFullScreenAdClient> BuildNativeFullScreenAdClient() override;
    std::shared_ptr<INativeBannerAdClient> BuildNativeBannerAdClient() override;
};

/// Conversions of the SDK's records into the phone's objects.
class AndroidConversions {
public:
    static std::shared_ptr<Android::JavaObject> GetAdRequestJavaObject(const AdRequest& request,
                                                                       const std::string& nativePluginVersion = "");
    static std::shared_ptr<Android::JavaObject> GetNativeAdOptionsJavaObject(const NativeAdOptions& options);
    static std::shared_ptr<Android::JavaObject> GetVideoOptionsJavaObject(const platform::VideoOptions& options);
    static std::string BuildVersionString(const std::string& nativePluginVersion = "");
};

} // namespace Tamsel::NativeAd
