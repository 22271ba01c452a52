/*
 * Routes the game's ad requests to the client of the configured network and relays that client's
 * events back through static events. Calls without a client pick one through
 * GetClientAlreadySetup, which sets it up on first use, then pass to the overloads that take a
 * client, where most guards sit. Awake claims the single live instance, Start may initialise, and
 * initialising applies the auto-load mode that starts the loading loop. State shared by these
 * steps lives in one Static object, so requests need no component pointer, but the loop needs a
 * live instance to run on.
 */
#include "tamsel/ads/advertising.h"

#include "engine/app/application.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "platform/services/service_settings.h"
#include "tamsel/ads/applovin_ad_client.h"
#include "tamsel/ads/fallback_clients.h"
#include "tamsel/core/storage.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Tamsel::Monetization {
namespace {

// State of the facade as a whole, kept outside the component because the public operations are
// static. ResetForTests replaces it with a fresh one, so a new field needs a default that means
// "not started".
struct Static {
    engine::Handle<Advertising> instance;
    // Cached after the first setup, so later requests skip SetupClient.
    AdmobAdClient* admob = nullptr;
    ApplovinAdClient* applovin = nullptr;
    bool isInitialized = false;
    // The mode last applied, as opposed to the one in the settings; Update() looks for a
    // difference between them.
    EAutoLoadingAd mode = EAutoLoadingAd::None;
    // Raised while the settings and the applied mode are being brought into step, so Update() does
    // not act on a half-made change.
    bool changing = false;
    engine::RoutineHandle loop;
    // Time of the last automatic load request per format. The start value lies far in the past, so
    // the first pass is due at once: at 5 seconds, 5 - (-1000) = 1005, well over the default
    // interval of 15.
    float lastInterstitial = Advertising::DEFAULT_TIMESTAMP, lastRewarded = Advertising::DEFAULT_TIMESTAMP,
          lastRewardedInterstitial = Advertising::DEFAULT_TIMESTAMP, lastAppOpen = Advertising::DEFAULT_TIMESTAMP;
    // Set in Awake and cleared by the one app-open show that hideAppOpenAdStartup suppresses.
    bool flagStartupOpenAd = false;
    // Clients whose events already carry the relays; SetupClient consults it to avoid adding them
    // twice.
    std::vector<IAdClient*> wired;
};

// Built on the first call, so it does not depend on the order in which static objects of different
// source files are initialised.
Static& S() {
    static Static s;
    return s;
}

constexpr const char* kNotInitialized = "You need to initialize the advertising to use";

float Now() { return static_cast<float>(engine::Clock::Main().RealtimeSinceStartup()); }

// Adds one relay per client event. Call it once per client: a second round would raise each facade
// event twice for a single client event.
void Wire(IAdClient& client) {
    auto relay = [](ActionEvent<>& to) {
        // The lambda keeps a reference to the target event, not a copy, so handlers the game adds
        // later are reached as well. This holds because the targets are static members.
        return MakeAction<IAdClient*>([&to](IAdClient*) {
            if (!to.Empty()) to.Raise();
        });
    };
    // The client's banner "completed" surfaces as the facade's "closed" event.
    client.OnBannerAdCompleted.Add(relay(Advertising::BannerlAdClosedEvent));
    client.OnBannerAdDisplayed.Add(relay(Advertising::BannerlAdDisplayedEvent));
    client.OnInterstitialAdCompleted.Add(relay(Advertising::InterstitialAdCompletedEvent));
    client.OnInterstitialAdDisplayed.Add(relay(Advertising::InterstitialAdDisplayedEvent));
    client.OnRewardedAdCompleted.Add(relay(Advertising::RewardedAdCompletedEvent));
    client.OnRewardedAdSkipped.Add(relay(Advertising::RewardedAdSkippedEvent));
    client.OnRewardedAdClosed.Add(relay(Advertising::RewardedAdClosedEvent));
    client.OnRewardedAdDisplayed.Add(relay(Advertising::RewardedAdDisplayedEvent));
    client.OnRewardedInterstitialAdCompleted.Add(relay(Advertising::RewardedInterstitialAdCompletedEvent));
    client.OnRewardedInterstitialAdSkipped.Add(relay(Advertising::RewardedInterstitialAdSkippedEvent));
    client.OnRewardedInterstitialAdClosed.Add(relay(Advertising::RewardedInterstitialAdClosedEvent));
    client.OnRewardedInterstitialAdDisplayed.Add(relay(Advertising::RewardedInterstitialAdDisplayedEvent));
    client.OnAppOpenAdCompleted.Add(relay(Advertising::AppOpenAdCompletedEvent));
    client.OnAppOpenAdDisplayed.Add(relay(Advertising::AppOpenAdDisplayedEvent));
}

bool AppOpenOn() { return !Advertising::IsAppOpenRemoved(); }

} // namespace

ActionEvent<> Advertising::BannerlAdDisplayedEvent, Advertising::BannerlAdClosedEvent,
    Advertising::InterstitialAdCompletedEvent, Advertising::InterstitialAdDisplayedEvent,
    Advertising::RewardedAdCompletedEvent, Advertising::RewardedAdSkippedEvent, Advertising::RewardedAdDisplayedEvent,
    Advertising::RewardedAdClosedEvent, Advertising::RewardedInterstitialAdCompletedEvent,
    Advertising::RewardedInterstitialAdSkippedEvent, Advertising::RewardedInterstitialAdDisplayedEvent,
    Advertising::RewardedInterstitialAdClosedEvent, Advertising::AppOpenAdCompletedEvent,
    Advertising::AppOpenAdDisplayedEvent;

Advertising* Advertising::Instance() { return S().instance.Get(); }

void Advertising::Initialize() {
    // Goes up before the mode is applied, because the loading loop reaches its client through
    // GetClientAlreadySetup, which refuses while this is false.
    S().isInitialized = true;
    SetAutoLoadingAdMode(AdSettings::CommonSettings().autoLoadingAd);
}

bool Advertising::IsInitialized() { return S().isInitialized; }

EAutoLoadingAd Advertising::AutoLoadingAdMode() { return S().mode; }

// Setting the mode already applied does nothing, so a running loop is not restarted. Otherwise the
// mode is written to the settings as well, or the next Update() would see a difference and switch
// back.
void Advertising::SetAutoLoadingAdMode(EAutoLoadingAd mode) {
    auto& s = S();
    if (mode == s.mode) return;
    s.changing = true;
    AdSettings::CommonSettings().autoLoadingAd = mode;
    s.mode = mode;
    s.changing = false;
    // The old loop stops before a new one may start, so two loops never request ads side by side.
    if (s.loop.IsRunning()) s.loop.Stop();
    s.loop = {};
    // The loop is a routine of the live instance; without one the mode is recorded but nothing
    // runs.
    if (mode == EAutoLoadingAd::All && s.instance) s.loop = s.instance->StartRoutine(s.instance->AutoLoadLoop(0));
}

void Advertising::SetCurrentNetwork(std::string_view network) {
    std::string text(network);
    // For text that is all blanks find_first_not_of gives npos, so everything is erased; the next
    // line then computes npos + 1 = 0 and erases nothing more. The empty result selects Admob.
    text.erase(0, text.find_first_not_of(" \t\r\n"));
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    auto& current = AdSettings::CommonSettings().currentNetwork;
    if (text == "none")
        current = EAdNetwork::None;
    else if (text == "applovin")
        current = EAdNetwork::Applovin;
    else
        current = EAdNetwork::Admob;
}

// Goes through the names so that both overloads share one place that writes the setting.
void Advertising::SetCurrentNetwork(EAdNetwork network) {
    switch (network) {
    case EAdNetwork::None:
        SetCurrentNetwork("None");
        break;
    case EAdNetwork::Admob:
        SetCurrentNetwork("Admob");
        break;
    case EAdNetwork::Applovin:
        SetCurrentNetwork("Applovin");
        break;
    }
}

void Advertising::TurnOffAppOpenAds() {
    Storage::SetBool(APP_OPEN_ADS_KEY, false);
    Storage::Save();
}

void Advertising::TurnOnAppOpenAds() {
    Storage::SetBool(APP_OPEN_ADS_KEY, true);
    Storage::Save();
}

// A missing key reads as true, so app-open ads stay on until TurnOffAppOpenAds has stored false.
bool Advertising::IsAppOpenRemoved() { return !Storage::GetBool(APP_OPEN_ADS_KEY, true); }

// Raises the flag that has the app-open ad refused, for a trip to another activity whose return
// would otherwise bring one up.
void Advertising::SwitchToAndroidActivityNoOpenAd() { R::isShowingAd = true; }

AdmobAdClient* Advertising::GetAdmobAdClient() {
    if (!S().isInitialized) {
        engine::Log::Error(kNotInitialized);
        return nullptr;
    }
    // SetupClient returns the general interface, so the cast recovers the concrete type; the
    // pointer is kept for later calls.
    if (!S().admob) S().admob = dynamic_cast<AdmobAdClient*>(&SetupClient(EAdNetwork::Admob));
    return S().admob;
}

ApplovinAdClient* Advertising::GetApplovinAdClient() {
    if (!S().isInitialized) {
        engine::Log::Error(kNotInitialized);
        return nullptr;
    }
    if (!S().applovin) S().applovin = dynamic_cast<ApplovinAdClient*>(&SetupClient(EAdNetwork::Applovin));
    return S().applovin;
}

// Gives callers a usable reference in every case: before initialisation, for network None and when
// a getter yields null, the none client stands in. Only the first of these logs an error here.
IAdClient& Advertising::GetClientAlreadySetup() {
    if (!S().isInitialized) {
        engine::Log::Error(kNotInitialized);
        return NoneAdClient::Instance();
    }
    IAdClient* client = nullptr;
    switch (AdSettings::CurrentNetwork()) {
    case EAdNetwork::Admob:
        client = GetAdmobAdClient();
        break;
    case EAdNetwork::Applovin:
        client = GetApplovinAdClient();
        break;
    default:
        break;
    }
    return client ? *client : static_cast<IAdClient&>(NoneAdClient::Instance());
}

IAdClient& Advertising::SetupClient(EAdNetwork network) {
    IAdClient* client = &NoneAdClient::Instance();
    if (network == EAdNetwork::Admob) client = &AdmobAdClient::Instance();
    if (network == EAdNetwork::Applovin) client = &ApplovinAdClient::Instance();
    // A client that reports None needs neither relays nor initialising.
    if (client->Network() != EAdNetwork::None) {
        auto& wired = S().wired;
        if (std::find(wired.begin(), wired.end(), client) == wired.end()) {
            // The relays go on before Initialize(), so an event raised during initialisation
            // already reaches the game.
            Wire(*client);
            wired.push_back(client);
        }
        if (!client->IsInitialized()) client->Initialize();
    }
    return *client;
}

bool Advertising::IsMobilePlatform() { return platform::Services::Settings().OnPhone(); }

// Forms without a client.
void Advertising::ShowBannerAd() { ShowBannerAd(GetClientAlreadySetup()); }
void Advertising::HideBannerAd() { HideBannerAd(GetClientAlreadySetup()); }
void Advertising::DestroyBannerAd() { DestroyBannerAd(GetClientAlreadySetup()); }
float Advertising::GetAdaptiveBannerHeight() { return GetClientAlreadySetup().GetAdaptiveBannerHeight(); }
void Advertising::LoadInsterstitialAd() { LoadInterstitialAd(GetClientAlreadySetup()); }
bool Advertising::IsInterstitialAdReady() { return IsInterstitialAdReady(GetClientAlreadySetup()); }
IInterstitial* Advertising::ShowInterstitialAd() { return ShowInterstitialAd(GetClientAlreadySetup()); }
void Advertising::LoadRewardedAd() { LoadRewardedAd(GetClientAlreadySetup()); }
bool Advertising::IsRewardedAdReady() { return IsRewardedAdReady(GetClientAlreadySetup()); }
IRewarded* Advertising::ShowRewardedAd() { return ShowRewardedAd(GetClientAlreadySetup()); }
void Advertising::LoadRewardedInterstitialAd() { LoadRewardedInterstitialAd(GetClientAlreadySetup()); }
bool Advertising::IsRewardedInterstitialAdReady() { return IsRewardedInterstitialAdReady(GetClientAlreadySetup()); }
void Advertising::ShowRewardedInterstitialAd() { ShowRewardedInterstitialAd(GetClientAlreadySetup()); }
void Advertising::LoadAppOpenAd() { LoadAppOpenAd(GetClientAlreadySetup()); }
bool Advertising::IsAppOpenAdReady() { return IsAppOpenAdReady(GetClientAlreadySetup()); }
void Advertising::ShowConsentFrom() { ShowConsentForm(GetClientAlreadySetup()); }

void Advertising::ShowAppOpenAd() { ShowAppOpenAd(GetClientAlreadySetup()); }

// Forms with a client.
void Advertising::ShowBannerAd(IAdClient& c) {
    if (IsMobilePlatform()) c.ShowBannerAd();
}
void Advertising::HideBannerAd(IAdClient& c) {
    if (IsMobilePlatform()) c.HideBannerAd();
}
void Advertising::DestroyBannerAd(IAdClient& c) {
    if (IsMobilePlatform()) c.DestroyBannerAd();
}
void Advertising::LoadInterstitialAd(IAdClient& c) {
    if (IsMobilePlatform()) c.LoadInterstitialAd();
}
// The flag is tested here as well because callers may pass a client directly, without going
// through GetClientAlreadySetup.
bool Advertising::IsInterstitialAdReady(IAdClient& c) {
    return S().isInitialized && IsMobilePlatform() && c.IsInterstitialAdReady();
}
IInterstitial* Advertising::ShowInterstitialAd(IAdClient& c) {
    // Off a phone this is null, which the AdsUtil registration helpers accept and ignore.
    return IsMobilePlatform() ? c.ShowInterstitialAd() : nullptr;
}
void Advertising::LoadRewardedAd(IAdClient& c) {
    if (IsMobilePlatform()) c.LoadRewardedAd();
}
bool Advertising::IsRewardedAdReady(IAdClient& c) {
    return S().isInitialized && IsMobilePlatform() && c.IsRewardedAdReady();
}
IRewarded* Advertising::ShowRewardedAd(IAdClient& c) { return c.ShowRewardedAd(); }
void Advertising::LoadRewardedInterstitialAd(IAdClient& c) {
    if (IsMobilePlatform()) c.LoadRewardedInterstitialAd();
}
bool Advertising::IsRewardedInterstitialAdReady(IAdClient& c) {
    return S().isInitialized && IsMobilePlatform() && c.IsRewardedInterstitialAdReady();
}
void Advertising::ShowRewardedInterstitialAd(IAdClient& c) { c.ShowRewardedInterstitialAd(); }
void Advertising::LoadAppOpenAd(IAdClient& c) {
    if (AppOpenOn() && IsMobilePlatform()) c.LoadAppOpenAd();
}
bool Advertising::IsAppOpenAdReady(IAdClient& c) {
    return S().isInitialized && AppOpenOn() && IsMobilePlatform() && c.IsAppOpenAdReady();
}
void Advertising::ShowAppOpenAd(IAdClient& c) {
    if (!AppOpenOn() || !IsMobilePlatform()) return;
    // With the option on, the first show that passes the guards above is dropped and uses up the
    // flag; the second reaches the client. A show refused by those guards leaves the flag set.
    if (AdSettings::CommonSettings().hideAppOpenAdStartup && S().flagStartupOpenAd) {
        S().flagStartupOpenAd = false;
        return;
    }
    c.ShowAppOpenAd();
}
void Advertising::ShowConsentForm(IAdClient& c) {
    if (IsMobilePlatform()) c.ShowConsentForm();
}

// One pass over the four full-screen formats, each with its own stamp so that one format's request
// does not delay another. Banners are not loaded here.
void Advertising::AutoLoad() {
    auto& s = S();
    const float interval = AdSettings::CommonSettings().adLoadingInterval;
    auto due = [&](float& stamp) { return Now() - stamp >= interval; };
    if (!IsInterstitialAdReady() && due(s.lastInterstitial)) {
        LoadInsterstitialAd();
        // Stamped whether or not the load succeeds, so a failing format waits out the interval
        // before it is asked for again.
        s.lastInterstitial = Now();
    }
    if (!IsRewardedAdReady() && due(s.lastRewarded)) {
        LoadRewardedAd();
        s.lastRewarded = Now();
    }
    if (!IsRewardedInterstitialAdReady() && due(s.lastRewardedInterstitial)) {
        LoadRewardedInterstitialAd();
        s.lastRewardedInterstitial = Now();
    }
    // With app-open ads switched off the ready test is false too, so without the AppOpenOn() check
    // the stamp would advance for requests that LoadAppOpenAd drops.
    if (!IsAppOpenAdReady() && AppOpenOn() && due(s.lastAppOpen)) {
        LoadAppOpenAd();
        s.lastAppOpen = Now();
    }
}

// Has no end of its own; it runs until its handle is stopped or its component goes. A delay of 0
// or less skips the first wait.
engine::Routine Advertising::AutoLoadLoop(float delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    while (true) {
        AutoLoad();
        co_await engine::Seconds(AdSettings::CommonSettings().adCheckingInterval);
    }
}

void Advertising::AutoAttach(engine::Object& runtimeObject) {
    if (AdSettings::RuntimeAutoInitialize()) runtimeObject.AddComponent<Advertising>();
}

void Advertising::Awake() {
    // A second facade removes itself and returns before subscribing, so the live one keeps the
    // state and a resume shows one ad, not two.
    if (S().instance && S().instance.Get() != this) {
        Destroy();
        return;
    }
    S().instance = engine::Handle<Advertising>(this);
    S().flagStartupOpenAd = true;
    engine::Application::pauseChanged.Subscribe(this, &Advertising::OnPause);
}

void Advertising::Start() {
    // A duplicate turned away in Awake must not initialise, should Start still reach it.
    if (S().instance.Get() != this) return;
    if (AdSettings::CommonSettings().autoInit) Initialize();
}

void Advertising::Update() {
    auto& s = S();
    if (s.instance.Get() != this || !s.isInitialized || s.changing) return;
    // Catches a mode written straight into the settings; SetAutoLoadingAdMode then brings the
    // applied mode level, so this fires once per change.
    if (AdSettings::CommonSettings().autoLoadingAd != s.mode)
        SetAutoLoadingAdMode(AdSettings::CommonSettings().autoLoadingAd);
}

void Advertising::OnDestroy() {
    // Only the live instance drops the loop handle; a duplicate being destroyed must leave the
    // live one's loop alone.
    if (S().instance.Get() == this) S().loop = {};
}

void Advertising::OnPause(bool paused) {
    // Acts on the return to the front, not on leaving; ShowAppOpenAd applies the remaining guards.
    if (!paused && S().instance.Get() == this) ShowAppOpenAd();
}

void Advertising::ResetForTests() {
    auto& s = S();
    // The client events are cleared while the wired list still exists. Once the state is replaced
    // the list is empty, and the next setup would add relays on top of the old ones.
    for (auto* client : s.wired)
        for (auto* e :
             {&client->OnBannerAdCompleted, &client->OnBannerAdDisplayed, &client->OnInterstitialAdCompleted,
              &client->OnInterstitialAdDisplayed, &client->OnRewardedAdCompleted, &client->OnRewardedAdSkipped,
              &client->OnRewardedAdClosed, &client->OnRewardedAdDisplayed, &client->OnRewardedInterstitialAdCompleted,
              &client->OnRewardedInterstitialAdSkipped, &client->OnRewardedInterstitialAdClosed,
              &client->OnRewardedInterstitialAdDisplayed, &client->OnAppOpenAdCompleted, &client->OnAppOpenAdDisplayed})
            e->Clear();
    s = Static{};
    // The facade's events are static members outside the Static object, so handlers left by one
    // test would otherwise carry over into the next.
    for (auto* e : {&BannerlAdDisplayedEvent, &BannerlAdClosedEvent, &InterstitialAdCompletedEvent,
                    &InterstitialAdDisplayedEvent, &RewardedAdCompletedEvent, &RewardedAdSkippedEvent,
                    &RewardedAdDisplayedEvent, &RewardedAdClosedEvent, &RewardedInterstitialAdCompletedEvent,
                    &RewardedInterstitialAdSkippedEvent, &RewardedInterstitialAdDisplayedEvent,
                    &RewardedInterstitialAdClosedEvent, &AppOpenAdCompletedEvent, &AppOpenAdDisplayedEvent})
        e->Clear();
    ApplovinAdClient::ResetForTests();
    R::isShowingAd = false;
}

ENGINE_TYPE(Advertising)

} // namespace Tamsel::Monetization
