/*
 * Plays the part of an ad network by showing house ads and reporting to the game's listeners. Load
 * marks a format and unit as ready, Show spends that ad on a HouseAds screen, and closing the
 * screen leads to the reward and hidden callbacks. Banners follow their own path, from create
 * through show and hide to destroy. Results go through Answer, which posts them for later and
 * drops them after a Reset. All of it shares the single State behind S(), and most steps are also
 * written to the journal.
 */
#include "platform/ads/ad_network.h"

#include "engine/core/log.h"
#include "platform/ads/house_ads.h"
#include "platform/journal/journal.h"
#include "platform/services/later.h"

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

namespace platform {
namespace {

/// What one impression of each kind pays, in dollars.
double RevenueOf(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return 0.0004;
    case AdFormat::Interstitial:
        return 0.006;
    case AdFormat::Rewarded:
        return 0.012;
    case AdFormat::RewardedInterstitial:
        return 0.009;
    case AdFormat::AppOpen:
        return 0.004;
    default:
        return 0.001;
    }
}

const char* FormatLabel(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "BANNER";
    case AdFormat::Interstitial:
        return "INTER";
    case AdFormat::Rewarded:
        return "REWARDED";
    case AdFormat::RewardedInterstitial:
        return "REWARDED_INTER";
    case AdFormat::AppOpen:
        return "APPOPEN";
    default:
        return "NATIVE";
    }
}

HouseAdKind KindOf(AdFormat format) {
    // Formats without a kind of their own are shown on the interstitial screen.
    switch (format) {
    case AdFormat::Rewarded:
        return HouseAdKind::Rewarded;
    case AdFormat::RewardedInterstitial:
        return HouseAdKind::RewardedInterstitial;
    case AdFormat::AppOpen:
        return HouseAdKind::AppOpen;
    case AdFormat::Banner:
        return HouseAdKind::Banner;
    default:
        return HouseAdKind::Interstitial;
    }
}

constexpr int kNoFillCode = 204;
constexpr int kNoNetworkCode = -1009;
constexpr int kDisplayFailedCode = -23;
constexpr const char* kNetworkName = "HouseAds";

struct Banner {
    BannerSpot spot = BannerSpot::BottomCenter;
    int screen = 0;
    bool loaded = false;
};

// Full-screen ads are keyed by format and unit together, so the same unit name under two formats
// counts as two ads. Banners are keyed by unit alone.
struct State {
    bool initialized = false;
    std::map<AdFormat, AdListener> listeners;
    // Being in this map is what makes an ad ready; Show removes the entry.
    std::map<std::pair<AdFormat, std::string>, AdInfo> ready;
    std::map<std::pair<AdFormat, std::string>, bool> loading;
    std::map<std::string, Banner> banners;
    // Zero means that no full-screen ad is up, and Show refuses to open another while it is
    // nonzero.
    int showing = 0;    // the screen of the full-screen ad on show
    int generation = 0; // bumped by Reset, so answers asked before it are dropped
};

State& S() {
    static State state;
    return state;
}

AdInfo InfoFor(AdFormat format, const std::string& unit) {
    return {unit, FormatLabel(format), kNetworkName, "", RevenueOf(format)};
}

void Note(std::string_view call, AdFormat format, const std::string& unit, nlohmann::json more = {}) {
    nlohmann::json fields = {{"format", Services::FormatName(format)}, {"unit", unit}};
    // The default argument is a null JSON value, not an object, so a call without extras skips the
    // loop. An extra named "format" or "unit" would replace the standard field.
    if (more.is_object())
        for (auto& [k, v] : more.items())
            fields[k] = v;
    Journal::Record("ads", call, fields);
}

/// Runs an answer later, unless the network was reset meanwhile.
void Answer(std::function<void()> answer) {
    // The generation is stored when the request is made and compared when the answer runs. An
    // answer asked for in generation 0 is dropped if Reset has since moved the count to 1.
    Later::Post([generation = S().generation, answer = std::move(answer)] {
        if (generation == S().generation) answer();
    });
}

// Indexing creates an empty listener for a format that has none, which is why callers test each
// callback before using it. The lookup happens when the answer runs, so a listener set after the
// request is still told.
const AdListener& Listener(AdFormat format) { return S().listeners[format]; }

/// Whether a request can fill now; the error when not.
std::optional<AdNetworkError> FillError(AdFormat format) {
    const auto& settings = Services::Settings();
    // Being offline is checked first, so it is the error reported when both conditions hold.
    if (settings.offline) return AdNetworkError{kNoNetworkCode, "No network connection"};
    if (settings.NoFill(format)) return AdNetworkError{kNoFillCode, "No fill"};
    return std::nullopt;
}

void LoadBanner(const std::string& unit) {
    Answer([unit] {
        auto found = S().banners.find(unit);
        // The banner may have been destroyed while the answer was waiting; then neither callback
        // is sent.
        if (found == S().banners.end()) return;
        if (auto error = FillError(AdFormat::Banner)) {
            Note("LoadFailed", AdFormat::Banner, unit, {{"code", error->code}});
            if (auto& f = Listener(AdFormat::Banner).loadFailed) f(unit, *error);
            return;
        }
        found->second.loaded = true;
        if (auto& f = Listener(AdFormat::Banner).loaded) f(unit, InfoFor(AdFormat::Banner, unit));
    });
}

void PayImpression(AdFormat format, const std::string& unit) {
    auto info = InfoFor(format, unit);
    Note("Paid", format, unit, {{"revenue", info.revenue}});
    if (auto& f = Listener(format).revenuePaid) f(unit, info);
}

} // namespace

void AdNetwork::Initialize() {
    // Repeated calls do nothing, so the journal gets one entry until a Reset.
    if (S().initialized) return;
    S().initialized = true;
    Journal::Record("ads", "Initialize");
}

bool AdNetwork::IsInitialized() { return S().initialized; }

void AdNetwork::SetListener(AdFormat format, AdListener listener) { S().listeners[format] = std::move(listener); }

void AdNetwork::CreateBanner(const std::string& unit, BannerSpot spot) {
    // Creating a unit that already exists keeps its entry and any open screen, takes the new spot
    // and loads again.
    auto& banner = S().banners[unit];
    banner.spot = spot;
    Note("CreateBanner", AdFormat::Banner, unit, {{"spot", static_cast<int>(spot)}});
    LoadBanner(unit);
}

void AdNetwork::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
    Note("SetBannerExtraParameter", AdFormat::Banner, unit, {{"key", key}, {"value", value}});
}

void AdNetwork::ShowBanner(const std::string& unit) {
    auto found = S().banners.find(unit);
    if (found == S().banners.end()) {
        engine::Log::Warn("The banner {} was never created, so it cannot show", unit);
        return;
    }
    // A banner already on screen is not opened twice, so repeated calls do not pay for further
    // impressions. A stored screen that is no longer open does not block a new one.
    if (found->second.screen && HouseAds::IsOpen(found->second.screen)) return;
    Note("ShowBanner", AdFormat::Banner, unit);
    // Fill is checked again at show time, so a banner created while online does not open once the
    // settings turn offline. The journal still records the attempt.
    const bool filled = !FillError(AdFormat::Banner);
    if (!filled) return;
    found->second.screen = HouseAds::Open(HouseAdKind::Banner, {}, [unit] {
        Note("Clicked", AdFormat::Banner, unit);
        if (auto& f = Listener(AdFormat::Banner).clicked) f(unit, InfoFor(AdFormat::Banner, unit));
    });
    Answer([unit] { PayImpression(AdFormat::Banner, unit); });
}

void AdNetwork::HideBanner(const std::string& unit) {
    auto found = S().banners.find(unit);
    if (found == S().banners.end() || !found->second.screen) return;
    Note("HideBanner", AdFormat::Banner, unit);
    HouseAds::Remove(found->second.screen);
    // The entry stays, so ShowBanner can open the unit again without a new CreateBanner; that
    // counts as another impression.
    found->second.screen = 0;
}

void AdNetwork::DestroyBanner(const std::string& unit) {
    auto found = S().banners.find(unit);
    if (found == S().banners.end()) return;
    Note("DestroyBanner", AdFormat::Banner, unit);
    // The screen number lives in the entry, so the screen has to be removed before the entry is
    // erased.
    if (found->second.screen) HouseAds::Remove(found->second.screen);
    S().banners.erase(found);
}

// Takes 16% of the width but at least 50: width 300 gives 48 and is raised to 50, while 400 gives
// 64. A width of zero or less gives 0.
float AdNetwork::AdaptiveBannerHeight(float width) { return width <= 0 ? 0 : std::max(50.0f, width * 0.16f); }

void AdNetwork::Load(AdFormat format, const std::string& unit) {
    if (!S().initialized) {
        engine::Log::Warn("The ad network was asked for an ad before it started");
        return;
    }
    const auto key = std::make_pair(format, unit);
    // One ad is held or requested at a time for each format and unit. A repeated call returns
    // quietly, and its caller gets no callback of its own.
    if (S().ready.contains(key) || S().loading[key]) return;
    S().loading[key] = true;
    Note("Load", format, unit);
    Answer([format, unit, key] {
        // Cleared before the listener is called, so a loadFailed callback can ask for the ad again
        // at once.
        S().loading[key] = false;
        if (auto error = FillError(format)) {
            Note("LoadFailed", format, unit, {{"code", error->code}, {"message", error->message}});
            if (auto& f = Listener(format).loadFailed) f(unit, *error);
            return;
        }
        // Stored before the loaded callback, so IsReady is already true when the game hears of it.
        S().ready[key] = InfoFor(format, unit);
        Note("Loaded", format, unit);
        if (auto& f = Listener(format).loaded) f(unit, S().ready[key]);
    });
}

bool AdNetwork::IsReady(AdFormat format, const std::string& unit) {
    return S().ready.contains(std::make_pair(format, unit));
}

void AdNetwork::Show(AdFormat format, const std::string& unit) {
    const auto key = std::make_pair(format, unit);
    auto found = S().ready.find(key);
    // Three cases end here: nothing loaded, a display failure set in the settings, or another
    // full-screen ad still up.
    if (found == S().ready.end() || Services::Settings().FailsToDisplay(format) || S().showing) {
        const bool loaded = found != S().ready.end();
        // Copied before the entry is erased, because the failure answer runs later and still needs
        // it.
        AdInfo info = loaded ? found->second : InfoFor(format, unit);
        // A failed show uses the ad up.
        if (loaded) S().ready.erase(found);
        AdNetworkError error{kDisplayFailedCode, loaded ? "The ad failed to show" : "No ad is loaded"};
        Note("DisplayFailed", format, unit, {{"message", error.message}});
        Answer([format, unit, error, info] {
            if (auto& f = Listener(format).displayFailed) f(unit, error, info);
        });
        return;
    }
    AdInfo info = found->second;
    // The ad is spent as soon as it is shown, so the next one can be loaded while this one is
    // still on screen.
    S().ready.erase(found);
    Note("Show", format, unit);
    const bool rewarded = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
    S().showing = HouseAds::Open(
        KindOf(format),
        [format, unit, info, rewarded, generation = S().generation](double seconds) {
            // A screen opened before a Reset must not clear the new state's showing value or
            // report to its listeners.
            if (generation != S().generation) return;
            // Cleared before the hidden answer is posted, so the game can show another ad from
            // that callback.
            S().showing = 0;
            // Both conditions count: a rewarded format, and a viewing time of at least
            // kRewardSeconds. Closing sooner still sends hidden, but without a reward.
            const bool earned = rewarded && seconds >= kRewardSeconds;
            Note("Hidden", format, unit, {{"seconds", seconds}, {"rewarded", earned}});
            // The reward and the close reach the game in one frame.
            Answer([format, unit, info, earned] {
                if (earned)
                    if (auto& f = Listener(format).receivedReward) f(unit, AdReward{"coins", 1}, info);
                if (auto& f = Listener(format).hidden) f(unit, info);
            });
        },
        [format, unit, info] {
            Note("Clicked", format, unit);
            if (auto& f = Listener(format).clicked) f(unit, info);
        });
    Answer([format, unit, info] {
        // The game hears that the ad is displayed before it hears of the revenue.
        if (auto& f = Listener(format).displayed) f(unit, info);
        PayImpression(format, unit);
    });
}

bool AdNetwork::IsShowingFullScreen() { return S().showing != 0 && HouseAds::IsOpen(S().showing); }

// The check comes first so that CloseTop is not called when no full-screen ad is up.
bool AdNetwork::CloseFullScreen() { return IsShowingFullScreen() && HouseAds::CloseTop(); }

void AdNetwork::Reset() {
    auto& s = S();
    // The new count is taken before the state is wiped and put back afterwards; starting again
    // from 0 could let old answers match. It is in place before HouseAds::Reset, so a close
    // callback run from there would be ignored. Listeners and the initialized flag are cleared
    // too, so the game must set both up again.
    int generation = s.generation + 1;
    s = State{};
    s.generation = generation;
    HouseAds::Reset();
}

} // namespace platform
