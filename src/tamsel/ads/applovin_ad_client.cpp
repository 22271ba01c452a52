/*
 * Connects the ad formats of the mediation network to the client's events, in both directions.
 * Requests go down through the Internal methods, which look up the unit id and pass it to
 * AdNetwork. Results come back through the listener each loader installs in its constructor, then
 * either straight to a client callback or through an Invoke method. The two directions share
 * R::isShowingAd, raised before a show and cleared when the ad ends, and two reward flags, cleared
 * before a show and set by the reward. InternalInit has to run before results can arrive, since it
 * creates the loaders.
 */
#include "tamsel/ads/applovin_ad_client.h"

#include "engine/render/display.h"
#include "tamsel/ads/app_tracking.h"

namespace Tamsel::Monetization {
namespace {

using platform::AdFormat;
using platform::AdNetwork;

MaxSettings& Max() { return AdSettings::Max(); }

// Skips a callback nobody has set, because calling an empty std::function would throw inside the
// network's callback.
template <class F, class... A> void Raise(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}

// Holds the client by pointer rather than as a plain static object, so that ResetForTests can
// destroy it and Instance can build a new one.
std::unique_ptr<ApplovinAdClient>& Slot() {
    static std::unique_ptr<ApplovinAdClient> client;
    return client;
}

} // namespace

// Installs the listener before the banner is created, so the result of the first load has
// somewhere to go. With an empty unit id the listener is still set, but no banner is made.
ApplovinBannerLoader::ApplovinBannerLoader(ApplovinAdClient& client) : client_(client) {
    platform::AdListener l;
    // The capture binds to the client itself, not to this loader, so the client must outlive the
    // listener. The callback is read when the event arrives, so a handler assigned after
    // initialisation is still heard.
    l.loaded = [&c = client_](const std::string&, const platform::AdInfo& i) { Raise(c.OnBannerAdLoaded, i); };
    l.loadFailed = [&c = client_](const std::string&, const platform::AdNetworkError& e) {
        Raise(c.OnBannerAdFaildToLoad, e);
    };
    l.clicked = [&c = client_](const std::string&, const platform::AdInfo& i) { Raise(c.OnBannerAdClicked, i); };
    // A banner has no display or close callback here: expanding counts as displayed and collapsing
    // as completed.
    l.expanded = [&c = client_](const std::string&, const platform::AdInfo&) { c.CallBannerAdDisplayed(); };
    l.collapsed = [&c = client_](const std::string&, const platform::AdInfo&) { c.CallBannerAdCompleted(); };
    l.revenuePaid = [&c = client_](const std::string&, const platform::AdInfo& i) {
        c.InvokeRevenuePaid(AdFormat::Banner, i);
    };
    AdNetwork::SetListener(AdFormat::Banner, std::move(l));
    const auto& unit = Max().bannerAdUnit;
    if (!unit.Id().empty()) {
        AdNetwork::CreateBanner(unit.Id(), static_cast<platform::BannerSpot>(unit.ConvertPosition()));
        if (unit.useAdaptiveBanner) AdNetwork::SetBannerExtraParameter(unit.Id(), "adaptive_banner", "true");
    }
}

// The width handed over is the display's full width in pixels, so a display 1080 pixels wide asks
// for the height at 1080.0.
float ApplovinBannerLoader::AdaptiveHeight() const {
    return AdNetwork::AdaptiveBannerHeight(static_cast<float>(engine::Display::PixelSize().x));
}

// Load results and clicks go straight to the callbacks, while display, failure, close and revenue
// go through the client's Invoke methods, which also keep the flag, chains and reloads in step.
ApplovinInterstitialLoader::ApplovinInterstitialLoader(ApplovinAdClient& client) : client_(client) {
    platform::AdListener l;
    l.loaded = [&c = client_](const std::string&, const platform::AdInfo& i) { Raise(c.OnInterstitialAdLoaded, i); };
    l.loadFailed = [&c = client_](const std::string&, const platform::AdNetworkError& e) {
        Raise(c.OnInterstitialAdFaildToLoad, e);
    };
    l.clicked = [&c = client_](const std::string&, const platform::AdInfo& i) { Raise(c.OnInterstitialAdClicked, i); };
    l.displayed = [&c = client_](const std::string&, const platform::AdInfo&) { c.InvokeInterstitialAdDisplayed(); };
    l.displayFailed = [&c = client_](const std::string&, const platform::AdNetworkError& e, const platform::AdInfo&) {
        c.InvokeInterstitialAdDisplayFailed(e);
    };
    l.hidden = [&c = client_](const std::string&, const platform::AdInfo&) { c.InvokeInterstitialAdHidden(); };
    l.revenuePaid = [&c = client_](const std::string&, const platform::AdInfo& i) {
        c.InvokeRevenuePaid(AdFormat::Interstitial, i);
    };
    AdNetwork::SetListener(AdFormat::Interstitial, std::move(l));
}

// Stores the action in the client, not in this handle, because the client runs it when the network
// reports back. A second action under the same key replaces the first, and an unknown key is
// ignored: "OnClosed" has no slot here, so its action is dropped.
void ApplovinInterstitialLoader::Register(std::string_view key, std::function<void()> action) {
    if (key == "OnDisplayed")
        client_.interstitialDisplayChain = std::move(action);
    else if (key == "OnCompleted")
        client_.interstitialCompletedChain = std::move(action);
}

ApplovinRewardedLoader::ApplovinRewardedLoader(ApplovinAdClient& client) : client_(client) {
    platform::AdListener l;
    l.loaded = [&c = client_](const std::string&, const platform::AdInfo& i) { Raise(c.OnRewardedAdLoaded, i); };
    l.loadFailed = [&c = client_](const std::string&, const platform::AdNetworkError& e) {
        Raise(c.OnRewardedAdFaildToLoad, e);
    };
    l.clicked = [&c = client_](const std::string&, const platform::AdInfo& i) { Raise(c.OnRewardedAdClicked, i); };
    l.displayed = [&c = client_](const std::string&, const platform::AdInfo&) { c.InvokeRewardedAdDisplayed(); };
    l.displayFailed = [&c = client_](const std::string&, const platform::AdNetworkError& e, const platform::AdInfo&) {
        c.InvokeRewardedAdDisplayFailed(e);
    };
    // Only the label and the amount of the reward travel on; the ad info is left behind.
    l.receivedReward = [&c = client_](const std::string&, const platform::AdReward& r, const platform::AdInfo&) {
        c.InvokeRewardedAdReceivedReward(r.label, r.amount);
    };
    l.hidden = [&c = client_](const std::string&, const platform::AdInfo&) { c.InvokeRewardedAdHidden(); };
    l.revenuePaid = [&c = client_](const std::string&, const platform::AdInfo& i) {
        c.InvokeRevenuePaid(AdFormat::Rewarded, i);
    };
    AdNetwork::SetListener(AdFormat::Rewarded, std::move(l));
}

// Accepts four keys, matched exactly, with one slot each. For a single ad, "OnClosed" runs at
// every close, followed by either "OnCompleted" or "OnSkipped", depending on whether a reward
// came.
void ApplovinRewardedLoader::Register(std::string_view key, std::function<void()> action) {
    if (key == "OnDisplayed")
        client_.rewardedDisplayChain = std::move(action);
    else if (key == "OnCompleted")
        client_.rewardedCompletedChain = std::move(action);
    else if (key == "OnClosed")
        client_.rewardedClosedChain = std::move(action);
    else if (key == "OnSkipped")
        client_.rewardedSkippedChain = std::move(action);
}

// Keeps no reference to the client and is no show handle: its work is done once the listener is
// set. The lambdas bind to the client object behind the parameter, so they stay valid after the
// constructor returns.
ApplovinRewardedInterstitialLoader::ApplovinRewardedInterstitialLoader(ApplovinAdClient& client) {
    platform::AdListener l;
    l.loaded = [&c = client](const std::string&, const platform::AdInfo& i) {
        Raise(c.OnRewardedInterstitialAdLoaded, i);
    };
    l.loadFailed = [&c = client](const std::string&, const platform::AdNetworkError& e) {
        Raise(c.OnRewardedInterstitialAdFaildToLoad, e);
    };
    l.clicked = [&c = client](const std::string&, const platform::AdInfo& i) {
        Raise(c.OnRewardedInterstitialAdClicked, i);
    };
    l.displayed = [&c = client](const std::string&, const platform::AdInfo&) {
        c.InvokeRewardedInterstitialAdDisplayed();
    };
    l.displayFailed = [&c = client](const std::string&, const platform::AdNetworkError& e, const platform::AdInfo&) {
        c.InvokeRewardedInterstitialAdDisplayFailed(e);
    };
    l.receivedReward = [&c = client](const std::string&, const platform::AdReward& r, const platform::AdInfo&) {
        c.InvokeRewardedInterstitialAdReceivedReward(r.label, r.amount);
    };
    l.hidden = [&c = client](const std::string&, const platform::AdInfo&) { c.InvokeRewardedInterstitialAdHidden(); };
    l.revenuePaid = [&c = client](const std::string&, const platform::AdInfo& i) {
        c.InvokeRevenuePaid(AdFormat::RewardedInterstitial, i);
    };
    AdNetwork::SetListener(AdFormat::RewardedInterstitial, std::move(l));
}

// Has no reward callback, so a closed app-open ad simply counts as completed.
ApplovinAppOpenLoader::ApplovinAppOpenLoader(ApplovinAdClient& client) {
    platform::AdListener l;
    l.loaded = [&c = client](const std::string&, const platform::AdInfo& i) { Raise(c.OnAppOpenAdLoaded, i); };
    l.loadFailed = [&c = client](const std::string&, const platform::AdNetworkError& e) {
        Raise(c.OnAppOpenAdFaildToLoaded, e);
    };
    l.clicked = [&c = client](const std::string&, const platform::AdInfo& i) { Raise(c.OnAppOpenAdClicked, i); };
    l.displayed = [&c = client](const std::string&, const platform::AdInfo&) { c.InvokeAppOpenAdDisplayed(); };
    l.displayFailed = [&c = client](const std::string&, const platform::AdNetworkError& e, const platform::AdInfo&) {
        c.InvokeAppOpenAdDisplayFailed(e);
    };
    l.hidden = [&c = client](const std::string&, const platform::AdInfo&) { c.InvokeAppOpenAdHidden(); };
    l.revenuePaid = [&c = client](const std::string&, const platform::AdInfo& i) {
        c.InvokeRevenuePaid(AdFormat::AppOpen, i);
    };
    AdNetwork::SetListener(AdFormat::AppOpen, std::move(l));
}

ApplovinAdClient& ApplovinAdClient::Instance() {
    // NOLINTNEXTLINE(modernize-make-unique): the constructor is private to the instance
    if (!Slot()) Slot().reset(new ApplovinAdClient());
    return *Slot();
}

// Destroys the client, so references taken from Instance earlier must not be used again. The
// showing flag lives outside the client and has to be cleared separately.
void ApplovinAdClient::ResetForTests() {
    Slot().reset();
    R::isShowingAd = false;
}

// Gives 0 until InternalInit has created the banner loader.
float ApplovinAdClient::GetAdaptiveBannerHeight() const { return banner_ ? banner_->AdaptiveHeight() : 0; }

// Listeners go in before the loads are requested, or an early result would be lost. Three
// full-screen formats are requested at once; app-open ads are not, so they wait for a separate
// load call.
void ApplovinAdClient::InternalInit() {
    AdNetwork::Initialize();
    banner_ = std::make_unique<ApplovinBannerLoader>(*this);
    interstitial_ = std::make_unique<ApplovinInterstitialLoader>(*this);
    rewarded_ = std::make_unique<ApplovinRewardedLoader>(*this);
    rewardedInterstitial_ = std::make_unique<ApplovinRewardedInterstitialLoader>(*this);
    appOpen_ = std::make_unique<ApplovinAppOpenLoader>(*this);
    isInitialized = true;
    LoadInterstitialAd();
    LoadRewardedAd();
    LoadRewardedInterstitialAd();
    // The banner loader has just created the banner, so a destroyed mark left from before must not
    // make the next show create it again.
    isBannerDestroyed_ = false;
}

void ApplovinAdClient::InternalShowBannerAd() {
    const auto& unit = Max().bannerAdUnit;
    if (unit.Id().empty()) return;
    // Normally the banner already exists, created by its loader. It is created here only after
    // InternalDestroyBannerAd, and the mark is cleared so that further shows reuse it.
    if (isBannerDestroyed_) {
        AdNetwork::CreateBanner(unit.Id(), static_cast<platform::BannerSpot>(unit.ConvertPosition()));
        isBannerDestroyed_ = false;
    }
    AdNetwork::ShowBanner(unit.Id());
}

// The banner stays created, so a later show needs no new CreateBanner call.
void ApplovinAdClient::InternalHideBannerAd() {
    if (!Max().bannerAdUnit.Id().empty()) AdNetwork::HideBanner(Max().bannerAdUnit.Id());
}

void ApplovinAdClient::InternalDestroyBannerAd() {
    if (Max().bannerAdUnit.Id().empty()) return;
    // Tells the next InternalShowBannerAd that it must create the banner again before showing it.
    isBannerDestroyed_ = true;
    AdNetwork::DestroyBanner(Max().bannerAdUnit.Id());
}

void ApplovinAdClient::InternalLoadInterstitialAd() {
    if (!Max().interstitialAdUnit.Id().empty()) AdNetwork::Load(AdFormat::Interstitial, Max().interstitialAdUnit.Id());
}

// Returns the loader as the handle on which the caller registers its actions. It is the same
// object for every show, and null when the unit id is empty, so the caller has to check it.
IInterstitial* ApplovinAdClient::InternalShowInterstitialAd() {
    const auto& id = Max().interstitialAdUnit.Id();
    if (id.empty()) return nullptr;
    // Raised before the call to the network: if a failure were reported during Show, raising the
    // flag afterwards would leave it stuck at true.
    R::isShowingAd = true;
    AdNetwork::Show(AdFormat::Interstitial, id);
    return interstitial_.get();
}

// An empty id answers false without asking the network.
bool ApplovinAdClient::InternalIsInterstitialAdReady() {
    const auto& id = Max().interstitialAdUnit.Id();
    return !id.empty() && AdNetwork::IsReady(AdFormat::Interstitial, id);
}

void ApplovinAdClient::InternalLoadRewardedAd() {
    if (!Max().rewardedAdUnit.Id().empty()) AdNetwork::Load(AdFormat::Rewarded, Max().rewardedAdUnit.Id());
}

IRewarded* ApplovinAdClient::InternalShowRewardedAd() {
    const auto& id = Max().rewardedAdUnit.Id();
    if (id.empty()) return nullptr;
    // Clears the reward of the previous ad, which would otherwise make this one count as completed
    // even if the player leaves early.
    isRewardedCompleted_ = false;
    R::isShowingAd = true;
    AdNetwork::Show(AdFormat::Rewarded, id);
    return rewarded_.get();
}

bool ApplovinAdClient::InternalIsRewardedAdReady() {
    const auto& id = Max().rewardedAdUnit.Id();
    return !id.empty() && AdNetwork::IsReady(AdFormat::Rewarded, id);
}

void ApplovinAdClient::InternalLoadRewardedInterstitialAd() {
    const auto& id = Max().rewardedInterstitialAdUnit.Id();
    if (!id.empty()) AdNetwork::Load(AdFormat::RewardedInterstitial, id);
}

// Gives no handle back, so callers follow this format through the client's events alone.
void ApplovinAdClient::InternalShowRewardedInterstitialAd() {
    const auto& id = Max().rewardedInterstitialAdUnit.Id();
    if (id.empty()) return;
    isRewardedInterstitialCompleted_ = false;
    R::isShowingAd = true;
    AdNetwork::Show(AdFormat::RewardedInterstitial, id);
}

bool ApplovinAdClient::InternalIsRewardedInterstitialAdReady() {
    const auto& id = Max().rewardedInterstitialAdUnit.Id();
    return !id.empty() && AdNetwork::IsReady(AdFormat::RewardedInterstitial, id);
}

void ApplovinAdClient::InternalLoadAppOpenAd() {
    if (!Max().appOpenAdUnit.Id().empty()) AdNetwork::Load(AdFormat::AppOpen, Max().appOpenAdUnit.Id());
}

void ApplovinAdClient::InternalShowAppOpenAd() {
    const auto& id = Max().appOpenAdUnit.Id();
    if (id.empty()) return;
    R::isShowingAd = true;
    AdNetwork::Show(AdFormat::AppOpen, id);
}

bool ApplovinAdClient::InternalIsAppOpenAdReady() {
    const auto& id = Max().appOpenAdUnit.Id();
    return !id.empty() && AdNetwork::IsReady(AdFormat::AppOpen, id);
}

void ApplovinAdClient::InvokeInterstitialAdDisplayed() {
    CallInterstitialAdDisplayed();
    RunOnce(interstitialDisplayChain);
}

// The showing flag falls first, so that the completion event and the chain already see no ad on
// screen. The reload comes last and depends on the setting.
void ApplovinAdClient::InvokeInterstitialAdHidden() {
    R::isShowingAd = false;
    CallInterstitialAdCompleted();
    RunOnce(interstitialCompletedChain);
    if (Max().enableRequestAdAfterHidden) LoadInterstitialAd();
}

// Going through the close path also clears the showing flag raised by the show call and asks for a
// new ad if the setting allows it.
void ApplovinAdClient::InvokeInterstitialAdDisplayFailed(const platform::AdNetworkError& error) {
    Raise(OnInterstitialAdFaildToDisplay, error);
    // Ends as a closed ad would, or the caller waiting for the completion would wait for ever.
    InvokeInterstitialAdHidden();
}

void ApplovinAdClient::InvokeRewardedAdDisplayed() {
    CallRewardedAdDisplayed();
    RunOnce(rewardedDisplayChain);
}

void ApplovinAdClient::InvokeRewardedAdReceivedReward(const std::string& label, std::int64_t amount) {
    Raise(OnRewardedAdReceivedReward, label, amount);
    // Only remembers the reward; the completed event waits until the ad is hidden. The network's
    // reward callback therefore has to arrive before its hidden callback to count.
    isRewardedCompleted_ = true;
}

// Closed is always reported first, then exactly one outcome. With a reward received the order is
// closed, completed; without one it is closed, skipped. In each pair the event comes before its
// chain.
void ApplovinAdClient::InvokeRewardedAdHidden() {
    R::isShowingAd = false;
    CallRewardedAdClosed();
    RunOnce(rewardedClosedChain);
    if (isRewardedCompleted_) {
        CallRewardedAdCompleted();
        RunOnce(rewardedCompletedChain);
    } else {
        CallRewardedAdSkipped();
        RunOnce(rewardedSkippedChain);
    }
    if (Max().enableRequestAdAfterHidden) LoadRewardedAd();
}

void ApplovinAdClient::InvokeRewardedAdDisplayFailed(const platform::AdNetworkError& error) {
    Raise(OnRewardedAdFaildToDisplay, error);
    // Closed without a reward: the caller hears closed and skipped.
    isRewardedCompleted_ = false;
    InvokeRewardedAdHidden();
}

void ApplovinAdClient::InvokeRewardedInterstitialAdDisplayed() { CallRewardedInterstitialAdDisplayed(); }

void ApplovinAdClient::InvokeRewardedInterstitialAdReceivedReward(const std::string& label, std::int64_t amount) {
    Raise(OnRewardedInterstitialAdReceivedReward, label, amount);
    isRewardedInterstitialCompleted_ = true;
}

// Follows the same order as the rewarded ad, but without chains, since this format has no show
// handle to register them.
void ApplovinAdClient::InvokeRewardedInterstitialAdHidden() {
    R::isShowingAd = false;
    CallRewardedInterstitialAdClosed();
    if (isRewardedInterstitialCompleted_)
        CallRewardedInterstitialAdCompleted();
    else
        CallRewardedInterstitialAdSkipped();
    if (Max().enableRequestAdAfterHidden) LoadRewardedInterstitialAd();
}

void ApplovinAdClient::InvokeRewardedInterstitialAdDisplayFailed(const platform::AdNetworkError& error) {
    Raise(OnRewardedInterstitialAdFaildToDisplay, error);
    // Makes the close path below report skipped rather than completed.
    isRewardedInterstitialCompleted_ = false;
    InvokeRewardedInterstitialAdHidden();
}

void ApplovinAdClient::InvokeAppOpenAdDisplayed() { CallAppOpenAdDisplayed(); }

// No new ad is requested here, whatever the reload setting says; the next one needs its own load
// call.
void ApplovinAdClient::InvokeAppOpenAdHidden() {
    R::isShowingAd = false;
    CallAppOpenAdCompleted();
}

void ApplovinAdClient::InvokeAppOpenAdDisplayFailed(const platform::AdNetworkError& error) {
    Raise(OnAppOpenAdFaildToDisplay, error);
    R::isShowingAd = false;
}

// Every format's listener ends up here, each passing its own format, because the ad info goes to a
// different callback for each.
void ApplovinAdClient::InvokeRevenuePaid(platform::AdFormat format, const platform::AdInfo& info) {
    switch (format) {
    case AdFormat::Banner:
        Raise(OnBannerAdRevenuePaid, info);
        break;
    case AdFormat::Interstitial:
        Raise(OnInterstitialAdRevenuePaid, info);
        break;
    case AdFormat::Rewarded:
        Raise(OnRewardedAdRevenuePaid, info);
        break;
    case AdFormat::RewardedInterstitial:
        Raise(OnRewardedInterstitialAdRevenuePaid, info);
        break;
    case AdFormat::AppOpen:
        Raise(OnAppOpenAdPaid, info);
        break;
    default:
        break;
    }
    // Stands after the switch, so revenue is tracked even when no callback is set or the format
    // has no case.
    AppTracking::TrackingRevenue(info);
}

} // namespace Tamsel::Monetization
