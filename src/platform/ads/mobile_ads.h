#pragma once
/// The mobile-ads SDK as the framework calls it: its start-up, its main-thread switch and the records the
/// native-ad bridge trades in (requests, options, paid values, errors, response information). Errors and
/// response information read through client interfaces, which the bridge implements over the phone's objects.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// One mediation network's extras: the phone-side builder's class and its text settings.
struct MediationExtras {
    std::string androidMediationExtraBuilderClassName;
    std::map<std::string, std::string> extras;
};

struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
    std::vector<MediationExtras> mediationExtras;
};

enum class MediaAspectRatio { Unknown = 0, Any = 1, Landscape = 2, Portrait = 3, Square = 4 };
enum class AdChoicesPlacement { TopRightCorner = 0, TopLeftCorner = 1, BottomRightCorner = 2, BottomLeftCorner = 3 };

struct VideoOptions {
    bool startMuted = true;
    bool customControlsRequested = false;
    bool clickToExpandRequested = false;
};

struct NativeAdOptions {
    MediaAspectRatio mediaAspectRatio = MediaAspectRatio::Unknown;
    AdChoicesPlacement adChoicesPlacement = AdChoicesPlacement::TopRightCorner;
    VideoOptions videoOptions;
};

/// What an impression paid.
struct AdValue {
    enum class Precision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
    Precision precision = Precision::Unknown;
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

class IAdErrorClient {
public:
    virtual ~IAdErrorClient() = default;
    [[nodiscard]] virtual int GetCode() const = 0;
    [[nodiscard]] virtual std::string GetDomain() const = 0;
    [[nodiscard]] virtual std::string GetMessage() const = 0;
    /// None when the error has no cause.
    [[nodiscard]] virtual std::shared_ptr<IAdErrorClient> GetCause() const = 0;
    [[nodiscard]] virtual std::string ToString() const = 0;
};

class IAdapterResponseInfoClient {
public:
    virtual ~IAdapterResponseInfoClient() = default;
    [[nodiscard]] virtual std::string AdapterClassName() const = 0;
    [[nodiscard]] virtual std::string AdSourceId() const = 0;
    [[nodiscard]] virtual std::string AdSourceName() const = 0;
    [[nodiscard]] virtual std::string AdSourceInstanceId() const = 0;
    [[nodiscard]] virtual std::string AdSourceInstanceName() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IAdErrorClient> AdError() const = 0;
    [[nodiscard]] virtual std::int64_t LatencyMillis() const = 0;
    [[nodiscard]] virtual std::map<std::string, std::string> AdUnitMapping() const = 0;
    [[nodiscard]] virtual std::string ToString() const = 0;
};

class IResponseInfoClient {
public:
    virtual ~IResponseInfoClient() = default;
    [[nodiscard]] virtual std::string GetResponseId() const = 0;
    [[nodiscard]] virtual std::string GetMediationAdapterClassName() const = 0;
    [[nodiscard]] virtual std::vector<std::shared_ptr<IAdapterResponseInfoClient>> GetAdapterResponses() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IAdapterResponseInfoClient> GetLoadedAdapterResponseInfo() const = 0;
    [[nodiscard]] virtual std::map<std::string, std::string> GetResponseExtras() const = 0;
    [[nodiscard]] virtual std::string ToString() const = 0;
};

class ILoadAdErrorClient : public IAdErrorClient {
public:
    [[nodiscard]] virtual std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() const = 0;
};

/// Response information over its client; every query of an empty one gives empty text.
class ResponseInfo {
public:
    explicit ResponseInfo(std::shared_ptr<IResponseInfoClient> client) : client_(std::move(client)) {}
    [[nodiscard]] std::string GetResponseId() const { return client_ ? client_->GetResponseId() : ""; }
    [[nodiscard]] std::string GetMediationAdapterClassName() const {
        return client_ ? client_->GetMediationAdapterClassName() : "";
    }
    [[nodiscard]] std::map<std::string, std::string> GetResponseExtras() const {
        return client_ ? client_->GetResponseExtras() : std::map<std::string, std::string>{};
    }
    [[nodiscard]] std::string ToString() const { return client_ ? client_->ToString() : ""; }

private:
    std::shared_ptr<IResponseInfoClient> client_;
};

class AdError {
public:
    explicit AdError(std::shared_ptr<IAdErrorClient> client) : client_(std::move(client)) {}
    virtual ~AdError() = default;
    [[nodiscard]] int GetCode() const { return client_ ? client_->GetCode() : 0; }
    [[nodiscard]] std::string GetDomain() const { return client_ ? client_->GetDomain() : ""; }
    [[nodiscard]] std::string GetMessage() const { return client_ ? client_->GetMessage() : ""; }
    /// None when there is no cause.
    [[nodiscard]] std::shared_ptr<AdError> GetCause() const {
        auto cause = client_ ? client_->GetCause() : nullptr;
        return cause ? std::make_shared<AdError>(cause) : nullptr;
    }
    [[nodiscard]] std::string ToString() const { return client_ ? client_->ToString() : ""; }

private:
    std::shared_ptr<IAdErrorClient> client_;
};

class LoadAdError : public AdError {
public:
    explicit LoadAdError(std::shared_ptr<ILoadAdErrorClient> client) : AdError(client), load_(std::move(client)) {}
    [[nodiscard]] ResponseInfo GetResponseInfo() const {
        return ResponseInfo(load_ ? load_->GetResponseInfoClient() : nullptr);
    }

private:
    std::shared_ptr<ILoadAdErrorClient> load_;
};

class MobileAds {
public:
    /// Starts the SDK; `done` hears it on a later frame.
    static void Initialize(std::function<void()> done = {});
    [[nodiscard]] static bool IsInitialized();
    /// Whether the SDK raises its ad events on the main thread.
    static void SetRaiseAdEventsOnMainThread(bool onMainThread);
    [[nodiscard]] static bool RaiseAdEventsOnMainThread();

    /// The request agent the SDK's own engine plug-in names itself by, and its version.
    static constexpr const char* kRequestAgentPrefix = "pinpolish-ads-";
    static constexpr const char* kPluginVersion = "1.0.0";
    /// The mark the engine plug-in puts in every request's extras.
    static constexpr const char* kOriginKey = "request_origin";
    static constexpr const char* kOriginValue = "pinpolish";
};

} // namespace platform
