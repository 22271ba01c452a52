/*
 * Talks to the plug-in's Java objects by method name through Bridge and turns their answers into
 * the types of the native-ad interfaces. NativeAdClientFactory makes a client with Create, which
 * pairs a callback proxy with the Java ad object. Load converts the options and the request and
 * passes them on; the plug-in's reports come back through Invoke, which raises the client's
 * events. Error and response objects are wrapped, not copied, so their getters read from Java when
 * called. A getter's answer of an unexpected type becomes an empty string, zero or a null pointer
 * instead of an exception.
 */
#include "tamsel/ads/native/native_android.h"

#include "platform/services/service_settings.h"

#include <stdexcept>

namespace Tamsel::NativeAd {
namespace {

using Android::Bridge;
using Android::JavaArgs;
using Android::JavaObject;
using Android::JavaValue;

// Anything but a string in the returned variant ends as an empty string, so callers cannot tell a
// missing text from an empty one.
std::string Text(JavaObject& o, const char* method) {
    JavaValue v = Bridge::Call(o, method);
    return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : "";
}

std::shared_ptr<JavaObject> Object(JavaObject& o, const char* method) {
    JavaValue v = Bridge::Call(o, method);
    return std::holds_alternative<std::shared_ptr<JavaObject>>(v) ? std::get<std::shared_ptr<JavaObject>>(v) : nullptr;
}

std::shared_ptr<JavaObject> AsObject(const JavaValue& v) {
    return std::holds_alternative<std::shared_ptr<JavaObject>>(v) ? std::get<std::shared_ptr<JavaObject>>(v) : nullptr;
}

bool OnPhone() { return platform::Services::Settings().platform == platform::ReportedPlatform::Android; }

} // namespace

// Error and response clients.

int AdErrorClient::GetCode() const {
    JavaValue v = Bridge::Call(*error_, "getCode");
    return std::holds_alternative<std::int32_t>(v) ? std::get<std::int32_t>(v) : 0;
}
std::string AdErrorClient::GetDomain() const { return Text(*error_, "getDomain"); }
std::string AdErrorClient::GetMessage() const { return Text(*error_, "getMessage"); }
// Each cause is wrapped in a client of its own, so a caller can walk the chain of causes until it
// meets null.
std::shared_ptr<platform::IAdErrorClient> AdErrorClient::GetCause() const {
    auto cause = Object(*error_, "getCause");
    return cause ? std::make_shared<AdErrorClient>(cause) : nullptr;
}
std::string AdErrorClient::ToString() const { return Text(*error_, "toString"); }

std::shared_ptr<platform::IResponseInfoClient> LoadAdErrorClient::GetResponseInfoClient() const {
    return std::make_shared<ResponseInfoClient>(*error_);
}

std::string AdapterResponseInfoClient::AdapterClassName() const { return Text(*info_, "getAdapterClassName"); }
std::string AdapterResponseInfoClient::AdSourceId() const { return Text(*info_, "getAdSourceId"); }
std::string AdapterResponseInfoClient::AdSourceName() const { return Text(*info_, "getAdSourceName"); }
std::string AdapterResponseInfoClient::AdSourceInstanceId() const { return Text(*info_, "getAdSourceInstanceId"); }
std::string AdapterResponseInfoClient::AdSourceInstanceName() const { return Text(*info_, "getAdSourceInstanceName"); }
std::shared_ptr<platform::IAdErrorClient> AdapterResponseInfoClient::AdError() const {
    auto error = Object(*info_, "getAdError");
    return error ? std::make_shared<AdErrorClient>(error) : nullptr;
}
// The variant is matched by exact type: a Java long arrives as a 64-bit integer, and a 32-bit
// answer would give 0 and not be widened.
std::int64_t AdapterResponseInfoClient::LatencyMillis() const {
    JavaValue v = Bridge::Call(*info_, "getLatencyMillis");
    return std::holds_alternative<std::int64_t>(v) ? std::get<std::int64_t>(v) : 0;
}
std::map<std::string, std::string> AdapterResponseInfoClient::AdUnitMapping() const {
    (void)Object(*info_, "getCredentials");
    return {};
}
std::string AdapterResponseInfoClient::ToString() const { return Text(*info_, "toString"); }

// The owner is used during construction and not kept. If it gives no response information, info_
// stays null and the getters below answer with empty values or null.
ResponseInfoClient::ResponseInfoClient(JavaObject& owner) : info_(Object(owner, "getResponseInfo")) {}
std::string ResponseInfoClient::GetResponseId() const { return info_ ? Text(*info_, "getResponseId") : ""; }
std::string ResponseInfoClient::GetMediationAdapterClassName() const {
    return info_ ? Text(*info_, "getMediationAdapterClassName") : "";
}
std::vector<std::shared_ptr<platform::IAdapterResponseInfoClient>> ResponseInfoClient::GetAdapterResponses() const {
    std::vector<std::shared_ptr<platform::IAdapterResponseInfoClient>> out;
    if (!info_) return out;
    auto list = Object(*info_, "getAdapterResponses");
    if (!list) return out;
    JavaValue size = Bridge::Call(*list, "size");
    int count = std::holds_alternative<std::int32_t>(size) ? std::get<std::int32_t>(size) : 0;
    // Entries that are not objects are left out, so the result can be shorter than the Java list:
    // with size 3 and no object at index 1, the clients for indexes 0 and 2 come back as elements
    // 0 and 1.
    for (int i = 0; i < count; ++i)
        if (auto item = AsObject(Bridge::Call(*list, "get", {std::int32_t{i}})))
            out.push_back(std::make_shared<AdapterResponseInfoClient>(item));
    return out;
}
std::shared_ptr<platform::IAdapterResponseInfoClient> ResponseInfoClient::GetLoadedAdapterResponseInfo() const {
    auto loaded = info_ ? Object(*info_, "getLoadedAdapterResponseInfo") : nullptr;
    return loaded ? std::make_shared<AdapterResponseInfoClient>(loaded) : nullptr;
}
std::map<std::string, std::string> ResponseInfoClient::GetResponseExtras() const {
    std::map<std::string, std::string> out;
    if (info_) (void)Object(*info_, "getResponseExtras");
    return out;
}
std::string ResponseInfoClient::ToString() const { return info_ ? Text(*info_, "toString") : ""; }

// The clients.

template <class Interface> std::shared_ptr<NativeAdAndroidClient<Interface>>
NativeAdAndroidClient<Interface>::Create(const std::string& adClass, const std::string& callback) {
    // Two steps are needed: the Java constructor takes the proxy as a shared_ptr, which exists
    // once make_shared has returned. Until the New below is done nativeAd_ is null, and the
    // client's calls dereference it directly, so a usable client has to come from Create.
    auto client = std::make_shared<NativeAdAndroidClient>(callback);
    JavaValue activity = Bridge::GetStatic(Bridge::kPlayerClass, Bridge::kCurrentActivity);
    client->nativeAd_ = Bridge::New(adClass, {activity, std::shared_ptr<Android::JavaProxy>(client)});
    return client;
}

template <class Interface> void NativeAdAndroidClient<Interface>::Load(const std::string& adUnitId,
                                                                       const NativeAdOptions& options,
                                                                       const AdRequest& request) {
    auto optionsObject = AndroidConversions::GetNativeAdOptionsJavaObject(options);
    auto requestObject = AndroidConversions::GetAdRequestJavaObject(request);
    Bridge::Call(*nativeAd_, "loadAd", {adUnitId, optionsObject, requestObject});
}

// Runs on whatever thread the plug-in calls from. No switch of thread is made here, as the
// handlers added by BasicNativeAd do that through CustomNativeAd::RaiseAction. Names are compared
// literally, so each string has to match the plug-in's callback interface to the letter.
template <class Interface>
void NativeAdAndroidClient<Interface>::Invoke(const std::string& method, const Android::JavaArgs& args) {
    auto raise = [](ActionEvent<>& e) {
        if (!e.Empty()) e.Raise();
    };
    if (method == "onNativeAdLoaded")
        raise(this->OnAdLoaded);
    else if (method == "onNativeAdFailedToLoaded") {
        // The payload is read and wrapped just when someone listens; without a handler the
        // arguments are not looked at.
        if (!this->OnAdFailedToLoad.Empty())
            this->OnAdFailedToLoad.Raise(std::make_shared<LoadAdErrorClient>(
                Android::Arg<std::shared_ptr<JavaObject>>(args, 0, "onNativeAdFailedToLoaded")));
    } else if (method == "onAdImpression")
        raise(this->OnAdDidRecordImpression);
    else if (method == "onAdClicked")
        raise(this->OnAdClicked);
    else if (method == "onAdShowedFullScreenContent")
        raise(this->OnAdDidPresentFullScreenContent);
    else if (method == "onAdDismissedFullScreenContent")
        raise(this->OnAdDidDismissFullScreenContent);
    else if (method == "onAdFailedToShowFullScreenContent") {
        if (!this->OnAdFailedToPresentFullScreenContent.Empty())
            this->OnAdFailedToPresentFullScreenContent.Raise(std::make_shared<AdErrorClient>(
                Android::Arg<std::shared_ptr<JavaObject>>(args, 0, "onAdFailedToShowFullScreenContent")));
    } else if (method == "onPaidEvent") {
        // Arguments come by position: 0 is the precision as a 32-bit integer, 1 the amount as a
        // 64-bit integer, 2 the currency code. The precision is cast unchanged, so
        // AdValue::Precision has to use the plug-in's numbers.
        if (!this->OnPaidEvent.Empty()) {
            AdValue value;
            value.precision = static_cast<AdValue::Precision>(Android::Arg<std::int32_t>(args, 0, "onPaidEvent"));
            value.valueMicros = Android::Arg<std::int64_t>(args, 1, "onPaidEvent");
            value.currencyCode = Android::Arg<std::string>(args, 2, "onPaidEvent");
            this->OnPaidEvent.Raise(value);
        }
    } else {
        // An unknown name is an error and is not ignored, so a callback added to the plug-in's
        // interface needs a branch above.
        throw Android::BridgeError(JavaProxy::Interface() + " has no method " + method);
    }
}

template class NativeAdAndroidClient<INativeFullScreenAdClient>;
template class NativeAdAndroidClient<INativeBannerAdClient>;

std::shared_ptr<INativeFullScreenAdClient> NativeAdClientFactory::BuildNativeFullScreenAdClient() {
    // Checked again although Utils makes this factory just for Android, so that a factory created
    // directly fails before the ad object is requested.
    if (!OnPhone()) throw std::logic_error("Called BuildNativeFullScreenAdClient on non-Android runtime");
    return NativeFullScreenAdClient::Create("com.tamsel.nativead.NativeFullScreenAd",
                                            "com.tamsel.nativead.NativeFullScreenAdCallback");
}

std::shared_ptr<INativeBannerAdClient> NativeAdClientFactory::BuildNativeBannerAdClient() {
    if (!OnPhone()) throw std::logic_error("Called BuildNativeBannerAdClient on non-Android runtime");
    return NativeBannerAdClient::Create("com.tamsel.nativead.NativeBannerAd",
                                        "com.tamsel.nativead.NativeBannerAdCallback");
}

// Conversions.

std::string AndroidConversions::BuildVersionString(const std::string& nativePluginVersion) {
    std::string agent = std::string(platform::MobileAds::kRequestAgentPrefix) + platform::MobileAds::kPluginVersion;
    // A version of "1.2" appends "-native-1.2" after the prefix and the plug-in version; an empty
    // one appends nothing.
    if (!nativePluginVersion.empty()) agent += "-native-" + nativePluginVersion;
    return agent;
}

std::shared_ptr<JavaObject> AndroidConversions::GetAdRequestJavaObject(const AdRequest& request,
                                                                       const std::string& nativePluginVersion) {
    auto builder = Bridge::New("com.google.android.gms.ads.AdRequest$Builder");
    for (const auto& keyword : request.keywords)
        Bridge::Call(*builder, "addKeyword", {keyword});
    Bridge::Call(*builder, "setRequestAgent", {BuildVersionString(nativePluginVersion)});
    auto bundle = Bridge::New("android.os.Bundle");
    // The game's extras go in first. putString replaces the value of a key already present, so the
    // origin entry and "adw" below win over extras with the same keys.
    for (const auto& [key, value] : request.extras)
        Bridge::Call(*bundle, "putString", {key, value});
    Bridge::Call(*bundle, "putString",
                 {std::string(platform::MobileAds::kOriginKey), std::string(platform::MobileAds::kOriginValue)});
    Bridge::Call(*bundle, "putString", {std::string("adw"), std::string("true")});
    Bridge::Call(*builder, "addNetworkExtrasBundle",
                 {Android::JavaClass{"com.google.ads.mediation.admob.AdMobAdapter"}, bundle});
    for (const auto& mediation : request.mediationExtras) {
        // The request names this class, which must have a constructor without arguments, a
        // buildExtras method taking a map and a getAdapterClass method.
        auto extraBuilder = Bridge::New(mediation.androidMediationExtraBuilderClassName);
        auto map = Bridge::New("java.util.HashMap");
        for (const auto& [key, value] : mediation.extras)
            Bridge::Call(*map, "put", {key, value});
        auto extras = AsObject(Bridge::Call(*extraBuilder, "buildExtras", {map}));
        // Without an extras object there is nothing to attach: this mediation entry is passed over
        // and the loop goes on with the next.
        if (!extras) continue;
        JavaValue adapter = Bridge::Call(*extraBuilder, "getAdapterClass");
        // The same pair is registered for both routes, network adapter and custom event.
        Bridge::Call(*builder, "addNetworkExtrasBundle", {adapter, extras});
        Bridge::Call(*builder, "addCustomEventExtrasBundle", {adapter, extras});
    }
    return AsObject(Bridge::Call(*builder, "build"));
}

std::shared_ptr<JavaObject> AndroidConversions::GetNativeAdOptionsJavaObject(const NativeAdOptions& options) {
    auto builder = Bridge::New("com.google.android.gms.ads.nativead.NativeAdOptions$Builder");
    // The enums cross as their bare numbers with no table between, so renumbering one changes the
    // choice made on the phone.
    Bridge::Call(*builder, "setAdChoicesPlacement", {static_cast<std::int32_t>(options.adChoicesPlacement)});
    Bridge::Call(*builder, "setMediaAspectRatio", {static_cast<std::int32_t>(options.mediaAspectRatio)});
    Bridge::Call(*builder, "setVideoOptions", {GetVideoOptionsJavaObject(options.videoOptions)});
    return AsObject(Bridge::Call(*builder, "build"));
}

std::shared_ptr<JavaObject> AndroidConversions::GetVideoOptionsJavaObject(const platform::VideoOptions& options) {
    auto builder = Bridge::New("com.google.android.gms.ads.VideoOptions$Builder");
    Bridge::Call(*builder, "setClickToExpandRequested", {options.clickToExpandRequested});
    Bridge::Call(*builder, "setCustomControlsRequested", {options.customControlsRequested});
    Bridge::Call(*builder, "setStartMuted", {options.startMuted});
    return AsObject(Bridge::Call(*builder, "build"));
}

} // namespace Tamsel::NativeAd
