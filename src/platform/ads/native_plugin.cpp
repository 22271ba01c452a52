/*
 * Answers in process for the Java classes of the native-ad plug-in, so that loads and shows run
 * against house ads. Constructors registered by class name make builders, text maps and ad
 * objects, whose methods are picked by their text name. Builders record their settings; loadAd
 * journals those records and posts its answer, and showAd posts the opening of a HouseAds screen.
 * Results return through the proxy on a worker thread, and a full-screen ad that closes or fails
 * to show also sends a message to the receiver object. The SDK's start flag and event-thread
 * switch are kept here too.
 */
#include "platform/ads/native_plugin.h"

#include "engine/core/log.h"
#include "platform/ads/house_ads.h"
#include "platform/ads/mobile_ads.h"
#include "platform/android/bridge.h"
#include "platform/journal/journal.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

namespace platform {
namespace {

using android::Arg;
using android::Bridge;
using android::BridgeError;
using android::JavaArgs;
using android::JavaClass;
using android::JavaObject;
using android::JavaProxy;
using android::JavaValue;

// A function-local static is built at first use, so it is ready whatever the order of static
// initialisers. The name is read when a message is sent, so a change also reaches ads made
// earlier.
std::string& Receiver() {
    static std::string name = NativePlugin::kDefaultReceiverObject;
    return name;
}

/// The mobile-ads SDK's state for the native formats.
std::atomic<bool> sdkStarted{false}, eventsOnMainThread{false};

/// A value as text, for the record of a build.
nlohmann::json Describe(const JavaValue& v);

/// A map of text to text (a bundle, a hash map).
class TextMap final : public JavaObject {
public:
    explicit TextMap(std::string cls) : JavaObject(std::move(cls)) {}
    nlohmann::json values = nlohmann::json::object();
    // One class serves both the bundle's putString and the hash map's put; a repeated key replaces
    // the earlier text. getString on a missing key gives the empty value instead of failing, while
    // an unknown method goes to NoMethod.
    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        if (method == "putString" || method == "put") {
            values[Arg<std::string>(args, 0, method.c_str())] = Arg<std::string>(args, 1, method.c_str());
            return {};
        }
        if (method == "getString") {
            auto key = Arg<std::string>(args, 0, "getString");
            return values.contains(key) ? JavaValue(values[key].get<std::string>()) : JavaValue{};
        }
        NoMethod(method);
    }
};

/// What a builder made: the record of the calls that made it.
class Built final : public JavaObject {
public:
    Built(std::string cls, nlohmann::json record) : JavaObject(std::move(cls)), record(std::move(record)) {}
    nlohmann::json record;
    JavaValue Call(const std::string& method, const JavaArgs&) override {
        if (method == "toString") return record.dump();
        NoMethod(method);
    }
};

/// A builder that keeps each setting it is given, in order, and builds a record of them.
class Builder final : public JavaObject, public std::enable_shared_from_this<Builder> {
public:
    Builder(std::string cls, std::vector<std::string> methods, std::string builds)
        : JavaObject(std::move(cls)), methods_(std::move(methods)), builds_(std::move(builds)) {}
    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        // The record is copied into the result, so settings made on the builder afterwards do not
        // change what it has already built.
        if (method == "build") return std::shared_ptr<JavaObject>(std::make_shared<Built>(builds_, record_));
        // Only the setters listed at registration are accepted; a new one has to be added to the
        // list in Register.
        if (std::find(methods_.begin(), methods_.end(), method) == methods_.end()) NoMethod(method);
        // setStartMuted(true) is kept as {"call": "setStartMuted", "args": [true]}. A list of
        // calls is used and not a map by name, so two addKeyword calls both survive in their
        // order.
        nlohmann::json call = {{"call", method}, {"args", nlohmann::json::array()}};
        for (const auto& a : args)
            call["args"].push_back(Describe(a));
        record_.push_back(std::move(call));
        // Returning the builder itself lets calls chain. shared_from_this needs the object to be
        // owned by a shared_ptr, which BuilderClass sees to.
        return std::shared_ptr<JavaObject>(shared_from_this());
    }

private:
    std::vector<std::string> methods_;
    std::string builds_;
    nlohmann::json record_ = nlohmann::json::array();
};

// Finished builds and text maps are written out in full, so video options set on the ad options
// appear nested inside them; other objects give just their class name. A null object fails both
// casts and ends as the text "null", whereas the empty value becomes a JSON null.
nlohmann::json Describe(const JavaValue& v) {
    return std::visit(
        [](const auto& x) -> nlohmann::json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, JavaClass>)
                return "class " + x.name;
            else if constexpr (std::is_same_v<T, std::shared_ptr<JavaObject>>) {
                if (auto* built = dynamic_cast<Built*>(x.get())) return built->record;
                if (auto* map = dynamic_cast<TextMap*>(x.get())) return map->values;
                return x ? x->ClassName() : "null";
            } else if constexpr (std::is_same_v<T, std::shared_ptr<JavaProxy>>)
                return x ? "proxy " + x->Interface() : "null";
            else
                return x;
        },
        v);
}

/// A read-only object answering getters with fixed values.
class Getters final : public JavaObject {
public:
    Getters(std::string cls, std::map<std::string, JavaValue> answers)
        : JavaObject(std::move(cls)), answers_(std::move(answers)) {}
    // Arguments are ignored: the one-entry list below gives the same adapter for whatever index is
    // asked.
    JavaValue Call(const std::string& method, const JavaArgs&) override {
        auto found = answers_.find(method);
        if (found == answers_.end()) NoMethod(method);
        return found->second;
    }

private:
    std::map<std::string, JavaValue> answers_;
};

std::shared_ptr<JavaObject> MakeResponseInfo(const std::string& id) {
    auto adapter = std::make_shared<Getters>(
        "com.google.android.gms.ads.AdapterResponseInfo",
        std::map<std::string, JavaValue>{
            {"getAdapterClassName", std::string("house.HouseAdapter")},
            {"getAdSourceId", std::string("1")},
            {"getAdSourceName", std::string("House ads")},
            {"getAdSourceInstanceId", std::string("1")},
            {"getAdSourceInstanceName", std::string("House ads")},
            {"getAdError", JavaValue{}},
            {"getLatencyMillis", std::int64_t{0}},
            {"getCredentials", std::shared_ptr<JavaObject>(std::make_shared<TextMap>("android.os.Bundle"))},
            {"toString", std::string("House ads adapter")}});
    // The adapter in the list and the loaded adapter are the same object, so the two queries
    // agree. The id is empty for a load that failed, as no response was numbered.
    std::map<std::string, JavaValue> answers{
        {"getResponseId", id},
        {"getMediationAdapterClassName", std::string("house.HouseAdapter")},
        {"getAdapterResponses",
         std::shared_ptr<JavaObject>(std::make_shared<Getters>(
             "java.util.List", std::map<std::string, JavaValue>{{"size", std::int32_t{1}},
                                                                {"get", std::shared_ptr<JavaObject>(adapter)}}))},
        {"getLoadedAdapterResponseInfo", std::shared_ptr<JavaObject>(adapter)},
        {"getResponseExtras", std::shared_ptr<JavaObject>(std::make_shared<TextMap>("android.os.Bundle"))},
        {"toString", std::string("{ \"Response ID\": \"" + id +
                                 "\", \"Mediation Adapter Class Name\": "
                                 "\"house.HouseAdapter\" }")}};
    return std::make_shared<Getters>("com.google.android.gms.ads.ResponseInfo", std::move(answers));
}

// Serves failed loads and failed shows alike. The code and message pairs used below are 1 for an
// ad that failed to show, 2 for a network error, 3 for no fill and 4 for an ad that is not ready.
std::shared_ptr<JavaObject> MakeError(int code, const std::string& message, const std::string& responseId) {
    std::map<std::string, JavaValue> answers{
        {"getCode", std::int32_t{code}},
        {"getDomain", std::string("com.google.android.gms.ads")},
        {"getMessage", message},
        {"getCause", JavaValue{}},
        {"getResponseInfo", MakeResponseInfo(responseId)},
        {"toString", std::string("{ \"Code\": " + std::to_string(code) + ", \"Message\": \"" + message + "\" }")}};
    return std::make_shared<Getters>("com.google.android.gms.ads.LoadAdError", std::move(answers));
}

/// Calls the proxy from a worker thread, as the phone's plug-in does; the main thread waits for it.
void FromWorker(const std::weak_ptr<JavaProxy>& weak, std::string method, JavaArgs args = {}) {
    // The lock keeps the proxy alive for the whole call; if its owner is gone, the callback is
    // dropped.
    auto proxy = weak.lock();
    if (!proxy) return;
    // Capturing by reference works only because join comes before the return. The calling thread
    // stands still meanwhile, so a callback that waits for work on that thread would never finish.
    std::thread worker([&] {
        // An exception that left the thread's function would end the whole program, so it is
        // logged here instead.
        try {
            proxy->Invoke(method, args);
        } catch (const std::exception& e) {
            engine::Log::Error("The native ad callback {} failed: {}", method, e.what());
        }
    });
    worker.join();
}

/// One native ad of the plug-in: full-screen or banner.
class NativeAdObject final : public JavaObject, public std::enable_shared_from_this<NativeAdObject> {
public:
    NativeAdObject(std::string cls, bool fullScreen, const std::shared_ptr<JavaProxy>& proxy)
        : JavaObject(std::move(cls)), fullScreen_(fullScreen), proxy_(proxy) {}

    // Only getResponseInfo answers with a value, and that is empty until a load has succeeded. The
    // other calls return at once, and their results come later through the proxy.
    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        if (method == "loadAd")
            Load(Arg<std::string>(args, 0, "loadAd"), args);
        else if (method == "showAd")
            Show();
        else if (method == "hideAd")
            Hide();
        else if (method == "destroy")
            Destroy();
        else if (method == "getResponseInfo")
            return loaded_ ? MakeResponseInfo(responseId_) : JavaValue{};
        else
            NoMethod(method);
        return {};
    }

private:
    std::string Kind() const { return fullScreen_ ? "full_screen" : "banner"; }
    // Adds the kind to every entry, and the unit once loadAd has named one.
    void Note(std::string_view call, nlohmann::json more = nlohmann::json::object()) {
        more["kind"] = Kind();
        if (!unit_.empty()) more["unit"] = unit_;
        Journal::Record("native_ads", call, more);
    }

    void Load(const std::string& unit, const JavaArgs& args) {
        unit_ = unit;
        nlohmann::json fields = nlohmann::json::object();
        // Options and request are optional and are only written to the journal; they do not
        // influence the answer.
        if (args.size() > 1) fields["options"] = Describe(args[1]);
        if (args.size() > 2) fields["request"] = Describe(args[2]);
        Note("Load", fields);
        // The posted answer holds the ad weakly, so waiting for it does not keep a dropped ad
        // alive. An ad that was destroyed but is still referenced is caught by destroyed_.
        std::weak_ptr<NativeAdObject> self = shared_from_this();
        Later::Post([self] {
            auto ad = self.lock();
            if (!ad || ad->destroyed_) return;
            const auto& settings = Services::Settings();
            if (settings.NoFill(AdFormat::Native)) {
                const bool offline = settings.offline;
                ad->Note("LoadFailed");
                FromWorker(ad->proxy_, "onNativeAdFailedToLoaded",
                           {MakeError(offline ? 2 : 3, offline ? "Network error" : "No fill", "")});
                return;
            }
            // The counter is shared by all ads of both kinds: the first successful load gets
            // "house-1", the next "house-2".
            static std::atomic<int> responses{0};
            ad->responseId_ = "house-" + std::to_string(++responses);
            ad->loaded_ = true;
            ad->Note("Loaded");
            FromWorker(ad->proxy_, "onNativeAdLoaded");
        });
    }

    void Show() {
        Note("Show");
        std::weak_ptr<NativeAdObject> self = shared_from_this();
        Later::Post(0, [self] {
            auto ad = self.lock();
            // Checked when the posted step runs, not when showAd is called: after two quick calls
            // the second finds screen_ set and does nothing.
            if (!ad || ad->destroyed_ || ad->screen_) return;
            // An ad that never loaded reports code 4 with an empty response id; a loaded one that
            // the settings refuse to display reports code 1 with its own id.
            if (!ad->loaded_ || Services::Settings().FailsToDisplay(AdFormat::Native)) {
                ad->Note("DisplayFailed");
                FromWorker(ad->proxy_, "onAdFailedToShowFullScreenContent",
                           {MakeError(ad->loaded_ ? 1 : 4, ad->loaded_ ? "The ad failed to show" : "Ad not ready",
                                      ad->responseId_)});
                // The game muted its sound for the ad; it hears the close either way.
                if (ad->fullScreen_) Bridge::SendMessage(Receiver(), NativePlugin::kClosedMessage, "failed");
                return;
            }
            // Both callbacks hold the ad weakly, so a close or a tap after the ad object is gone
            // does nothing. The lock also keeps the ad alive while it handles the event.
            ad->screen_ = HouseAds::Open(
                ad->fullScreen_ ? HouseAdKind::NativeFullScreen : HouseAdKind::NativeBanner,
                [self](double) {
                    if (auto a = self.lock()) a->Closed();
                },
                [self] {
                    if (auto a = self.lock()) {
                        a->Note("Clicked");
                        FromWorker(a->proxy_, "onAdClicked");
                    }
                });
            FromWorker(ad->proxy_, "onAdShowedFullScreenContent");
            FromWorker(ad->proxy_, "onAdImpression");
            // The argument types are spelled out because a JavaValue picks what it holds by C++
            // type.
            FromWorker(ad->proxy_, "onPaidEvent",
                       {std::int32_t{3}, std::int64_t{ad->fullScreen_ ? 2500 : 400}, std::string("USD")});
        });
    }

    void Closed() {
        // HouseAds has already removed the screen, so the id is cleared before anyone is told; a
        // hideAd or destroy made from the callback then finds nothing to remove.
        screen_ = 0;
        Note("Dismissed");
        FromWorker(proxy_, "onAdDismissedFullScreenContent");
        if (fullScreen_) Bridge::SendMessage(Receiver(), NativePlugin::kClosedMessage, "closed");
    }

    // HouseAds::Remove does not report a close, so hiding raises no dismissed callback and sends
    // no closed message.
    void Hide() {
        Note("Hide");
        if (screen_) HouseAds::Remove(screen_);
        screen_ = 0;
    }

    // Hides as well, so the journal shows Destroy followed by Hide. The flag then stops load and
    // show steps that are already posted.
    void Destroy() {
        Note("Destroy");
        Hide();
        destroyed_ = true;
    }

    bool fullScreen_;
    // The proxy is the client that owns this object: held weakly, or neither would ever go.
    std::weak_ptr<JavaProxy> proxy_;
    std::string unit_, responseId_;
    bool loaded_ = false, destroyed_ = false;
    // 0 means no screen, which works because HouseAds never gives out 0 as an id.
    int screen_ = 0;
};

android::Bridge::Constructor AdClass(const std::string& cls, bool fullScreen, const std::string& callback) {
    // Captures copies, since the constructor is kept and called long after these parameters are
    // gone.
    return [cls, fullScreen, callback](const JavaArgs& args) -> std::shared_ptr<JavaObject> {
        Arg<std::shared_ptr<JavaObject>>(args, 0, "new");
        auto proxy = Arg<std::shared_ptr<JavaProxy>>(args, 1, "new");
        // A proxy of the wrong interface is refused at construction, where the class can be named;
        // full-screen and banner ads each take their own callback interface.
        if (!proxy || proxy->Interface() != callback) throw BridgeError(cls + " takes a proxy of " + callback);
        return std::make_shared<NativeAdObject>(cls, fullScreen, proxy);
    };
}

// Each construction makes a new Builder with an empty record, so settings of one request cannot
// run into the next.
android::Bridge::Constructor BuilderClass(const std::string& cls, const std::vector<std::string>& methods,
                                          const std::string& builds) {
    return
        [=](const JavaArgs&) -> std::shared_ptr<JavaObject> { return std::make_shared<Builder>(cls, methods, builds); };
}

// Runs Register during static initialisation, so the classes can be found without anyone calling
// it first.
const bool kRegistered = [] {
    NativePlugin::Register();
    return true;
}();

} // namespace

void NativePlugin::Register() {
    (void)kRegistered;
    Bridge::Register(kFullScreenClass, AdClass(kFullScreenClass, true, kFullScreenCallback));
    Bridge::Register(kBannerClass, AdClass(kBannerClass, false, kBannerCallback));
    // Java names a nested class with a dollar sign, and the bridge is asked for classes by text,
    // so these names must match the caller's exactly.
    Bridge::Register(
        "com.google.android.gms.ads.AdRequest$Builder",
        BuilderClass("com.google.android.gms.ads.AdRequest$Builder",
                     {"addKeyword", "setRequestAgent", "addNetworkExtrasBundle", "addCustomEventExtrasBundle"},
                     "com.google.android.gms.ads.AdRequest"));
    Bridge::Register("com.google.android.gms.ads.nativead.NativeAdOptions$Builder",
                     BuilderClass("com.google.android.gms.ads.nativead.NativeAdOptions$Builder",
                                  {"setAdChoicesPlacement", "setMediaAspectRatio", "setVideoOptions"},
                                  "com.google.android.gms.ads.nativead.NativeAdOptions"));
    Bridge::Register("com.google.android.gms.ads.VideoOptions$Builder",
                     BuilderClass("com.google.android.gms.ads.VideoOptions$Builder",
                                  {"setClickToExpandRequested", "setCustomControlsRequested", "setStartMuted"},
                                  "com.google.android.gms.ads.VideoOptions"));
    Bridge::Register("android.os.Bundle", [](const JavaArgs&) -> std::shared_ptr<JavaObject> {
        return std::make_shared<TextMap>("android.os.Bundle");
    });
    Bridge::Register("java.util.HashMap", [](const JavaArgs&) -> std::shared_ptr<JavaObject> {
        return std::make_shared<TextMap>("java.util.HashMap");
    });
}

void NativePlugin::SetReceiverObject(std::string name) { Receiver() = std::move(name); }

const std::string& NativePlugin::ReceiverObject() { return Receiver(); }

void MobileAds::Initialize(std::function<void()> done) {
    // exchange returns the previous value, so only the first call is journalled. A later call
    // still has its callback posted, and IsInitialized is already true before that callback runs.
    if (!sdkStarted.exchange(true)) Journal::Record("mobile_ads", "Initialize");
    if (done) Later::Post(std::move(done));
}

bool MobileAds::IsInitialized() { return sdkStarted; }

// The switch is only stored for others to read: FromWorker calls from a worker thread whatever its
// value. It is atomic, so such a callback may read it there.
void MobileAds::SetRaiseAdEventsOnMainThread(bool onMainThread) { eventsOnMainThread = onMainThread; }

bool MobileAds::RaiseAdEventsOnMainThread() { return eventsOnMainThread; }

} // namespace platform
