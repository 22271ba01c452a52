/*
 * Loads native ads for the game and carries their reports to it. Load asks Utils for the
 * platform's factory, builds a client, parks it in Pending and attaches handlers before the
 * request starts; the answer takes the client out again and gives the game an ad or an error.
 * Subscribe links the client's events to those of the ad. Reports pass through
 * CustomNativeAd::RaiseAction, which runs them in place or posts them to the main thread. Pending
 * holds the state shared by the loads of one format, and its lock covers every access.
 */
#include "tamsel/ads/native/native_ad.h"

#include "engine/core/log.h"
#include "platform/services/service_settings.h"
#include "tamsel/ads/native/native_android.h"
#include "tamsel/core/runtime.h"

#include <mutex>
#include <set>
#include <stdexcept>

namespace Tamsel::NativeAd {
namespace {

std::unique_ptr<INativeClientFactory>& Factory() {
    static std::unique_ptr<INativeClientFactory> factory;
    return factory;
}

bool& FactoryChosen() {
    static bool chosen = false;
    return chosen;
}

/// Clients of loads that have not answered yet; nothing else holds them meanwhile.
template <class Client> struct Pending {
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
    static std::set<std::shared_ptr<Client>>& Set() {
        static std::set<std::shared_ptr<Client>> set;
        return set;
    }
    static void Keep(const std::shared_ptr<Client>& c) {
        std::lock_guard hold(Lock());
        Set().insert(c);
    }
    static void Release(const std::shared_ptr<Client>& c) {
        std::lock_guard hold(Lock());
        Set().erase(c);
    }
    static void Forget() {
        std::lock_guard hold(Lock());
        Set().clear();
    }
};

template <class Client> std::shared_ptr<Client> Build(INativeClientFactory& factory);
template <> std::shared_ptr<INativeFullScreenAdClient> Build(INativeClientFactory& f) {
    return f.BuildNativeFullScreenAdClient();
}
template <> std::shared_ptr<INativeBannerAdClient> Build(INativeClientFactory& f) {
    return f.BuildNativeBannerAdClient();
}

} // namespace

CustomNativeAd& CustomNativeAd::Instance() {
    static CustomNativeAd instance;
    // The first call made with no thread recorded takes its caller for the main thread. Load comes
    // through here first, so the first Load must run on the main thread unless
    // SetMainThreadSynchronizationContext was called earlier.
    if (!recorded_) SetMainThreadSynchronizationContext();
    return instance;
}

void CustomNativeAd::SetMainThreadSynchronizationContext() {
    mainThreadId_ = std::this_thread::get_id();
    recorded_ = true;
}

void CustomNativeAd::RaiseAction(std::function<void()> action) {
    if (!action) return;
    if (RaiseAdEventsOnMainThread && recorded_ && std::this_thread::get_id() != mainThreadId_) {
        Runtime::RunOnMainThread(MakeAction(std::move(action)));
        return;
    }
    action();
}

INativeClientFactory* Utils::GetClientFactory() {
    if (!FactoryChosen()) {
        // Set before the platform is looked at, so a null result is remembered as well and a later
        // change of the reported platform has no effect until ResetForTests.
        FactoryChosen() = true;
        if (platform::Services::Settings().platform == platform::ReportedPlatform::Android)
            Factory() = std::make_unique<NativeAdClientFactory>();
    }
    return Factory().get();
}

void Utils::ResetForTests() {
    Factory().reset();
    FactoryChosen() = false;
    // A load whose answer never came (its test ended first, or dropped the main thread's queue) is forgotten too,
    // or the next test would count it as its own.
    Pending<INativeFullScreenAdClient>::Forget();
    Pending<INativeBannerAdClient>::Forget();
}

template <class Client, int Kind>
void BasicNativeAd<Client, Kind>::Load(const std::string& adUnitId, const NativeAdOptions& options,
                                       const AdRequest& request, Callback adLoadCallback) {
    CustomNativeAd::Instance();
    if (!adLoadCallback) {
        engine::Log::Error("adLoadCallback is null. No ad was loaded.");
        return;
    }
    INativeClientFactory* factory = Utils::GetClientFactory();
    if (!factory) throw std::logic_error("No native ad client factory for this platform");
    std::shared_ptr<Client> client = Build<Client>(*factory);
    std::weak_ptr<Client> weak = client;
    // The handlers below hold the client weakly, as a strong pointer inside its own events would
    // keep it alive forever; this entry keeps it alive once Load returns.
    Pending<Client>::Keep(client);
    client->OnAdLoaded.Add(MakeAction([weak, adLoadCallback] {
        CustomNativeAd::RaiseAction([weak, adLoadCallback] {
            auto c = weak.lock();
            if (!c) return;
            auto ad = std::make_shared<BasicNativeAd>(c);
            ad->Subscribe();
            // By now the ad owns the client, so dropping the pending entry cannot destroy it.
            // After a repeated loaded report there is nothing left to erase.
            Pending<Client>::Release(c);
            adLoadCallback(ad, nullptr);
        });
    }));
    client->OnAdFailedToLoad.Add(
        MakeAction<std::shared_ptr<platform::ILoadAdErrorClient>>([weak, adLoadCallback](auto errorClient) {
            // The error is wrapped on the answering thread and just its delivery is posted. Unlike
            // the loaded path, the callback runs even when the client is gone.
            auto error = std::make_shared<LoadAdError>(errorClient);
            CustomNativeAd::RaiseAction([weak, adLoadCallback, error] {
                if (auto c = weak.lock()) Pending<Client>::Release(c);
                adLoadCallback(nullptr, error);
            });
        }));
    // Comes last, since a client may answer before this call returns and must find both handlers
    // attached.
    client->Load(adUnitId, options, request);
}

template <class Client, int Kind> void BasicNativeAd<Client, Kind>::Subscribe() {
    // shared_from_this needs an ad already owned by a shared_ptr, so Load calls this after
    // make_shared and the constructor cannot. The pointer is weak because the ad owns the client
    // and the client's events own these handlers: a strong one would close a cycle.
    std::weak_ptr<BasicNativeAd> weak = this->shared_from_this();
    auto relay = [weak](ActionEvent<> BasicNativeAd::*event) {
        return MakeAction([weak, event] {
            CustomNativeAd::RaiseAction([weak, event] {
                // Locked at delivery, not at the report: an ad released while the action waited in
                // the queue raises nothing.
                auto ad = weak.lock();
                if (ad && !((*ad).*event).Empty()) ((*ad).*event).Raise();
            });
        });
    };
    client_->OnAdClicked.Add(relay(&BasicNativeAd::OnAdClicked));
    client_->OnAdDidRecordImpression.Add(relay(&BasicNativeAd::OnAdImpressionRecorded));
    client_->OnAdDidDismissFullScreenContent.Add(relay(&BasicNativeAd::OnAdFullScreenContentClosed));
    client_->OnAdDidPresentFullScreenContent.Add(relay(&BasicNativeAd::OnAdFullScreenContentOpened));
    client_->OnPaidEvent.Add(MakeAction<AdValue>([weak](AdValue value) {
        CustomNativeAd::RaiseAction([weak, value] {
            auto ad = weak.lock();
            if (ad && !ad->OnAdPaid.Empty()) ad->OnAdPaid.Raise(value);
        });
    }));
}

template <class Client, int Kind> int BasicNativeAd<Client, Kind>::PendingLoads() {
    std::lock_guard hold(Pending<Client>::Lock());
    return static_cast<int>(Pending<Client>::Set().size());
}

// The member bodies live in this file and the header declares both instantiations extern, so a new
// format needs a line in both places.
template class BasicNativeAd<INativeFullScreenAdClient, 0>;
template class BasicNativeAd<INativeBannerAdClient, 1>;

} // namespace Tamsel::NativeAd
