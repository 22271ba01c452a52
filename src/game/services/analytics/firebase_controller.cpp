/*
 * Turns what happens in the game into analytics events and user properties. OnAwake hooks up the
 * ad framework's reports and starts the dependency check, whose answer lands in the static
 * dependencyStatus that the gated calls read. Start connects the handlers to the event hubs. The
 * start, win and loss handlers of the three play modes all run through StartOfKind, WinOfKind and
 * LossOfKind, which send a general level event and then a tracking event with the level's name.
 * Two stored values link these events: the battle id written at a start and sent again at the end,
 * and the count of losses reported by a win.
 */
#include "game/services/analytics/firebase_controller.h"

#include "engine/app/application.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/levels/challenge/level_challenge.h"
#include "game/levels/pin/level.h"
#include "game/levels/puzzle/level_puzzle.h"
#include "game/levels/story/level_select.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "platform/device/device.h"
#include "platform/services/service_settings.h"
#include "tamsel/ads/app_tracking.h"

#include <chrono>
#include <exception>
#include <fmt/format.h>

namespace game {

namespace {
// The storage key. The events spell their own "battle_id" parameter separately, so changing this
// text loses the stored id but does not rename the parameter.
constexpr const char* kBattleIdKey = "battle_id";
// These three texts go out as the play_mode parameter. A changed spelling would appear in the
// reports as a new mode beside the old one.
constexpr const char* kStory = "Story";
constexpr const char* kLevelPuzzle = "LevelPuzzle";
constexpr const char* kLevelSelect = "LevelSelect";

// Both conditions are read again on every call, so the gate opens as soon as OnDependencies stores
// Available. Before that the initial UnavailableOther keeps it shut.
bool GateOpen() {
    return FirebaseController::IsMobile() &&
           FirebaseController::dependencyStatus == platform::AnalyticsDependencies::Available;
}

// One parameter list for the start, win, loss, replay and skip tracking events, so that they all
// carry the name under the same key.
FirebaseController::Parameters LevelName(const std::string& name) { return {{"level_name", name}}; }
} // namespace

// Only the token is described to the engine. The dependency flag and status are run-time state and
// stay out of it.
void FirebaseController::Describe(engine::Type<FirebaseController>& type) {
    type.Field("adjustAppToken", &FirebaseController::adjustAppToken);
}
ENGINE_TYPE(FirebaseController)

// The gate.

bool FirebaseController::IsMobile() {
    // The platform comes from the service settings at run time, not from the build target.
    const platform::ReportedPlatform p = platform::Services::Settings().platform;
    return p == platform::ReportedPlatform::Android || p == platform::ReportedPlatform::IPhone;
}

// A failing send is logged and thrown on, so the caller's remaining steps do not run. In
// WinOfKind, for example, an exception from the level_end event leaves before the loss count is
// reset.
void FirebaseController::LogEvent(std::string_view name, const Parameters& parameters) {
    if (!GateOpen()) return;
    try {
        platform::Analytics::LogEvent(name, parameters);
    } catch (const std::exception& e) {
        engine::Log::Error("Event log error: {}", e.what());
        throw;
    }
}

void FirebaseController::LogEvent(std::string_view name) { LogEvent(name, {}); }

// Same gate and same log-and-rethrow as LogEvent, so a property set while the gate is shut is
// dropped and not sent later.
void FirebaseController::SetUserProperty(std::string_view name, std::string_view value) {
    if (!GateOpen()) return;
    try {
        platform::Analytics::SetUserProperty(name, value);
    } catch (const std::exception& e) {
        engine::Log::Error("User property log error: {}", e.what());
        throw;
    }
}

// Start-up.

void FirebaseController::OnAwake() {
    // The framework reports each paid impression of the ad network through this service's gate.
    Tamsel::Monetization::AppTracking::SetAnalytics(
        [](const std::string& name, const std::vector<Tamsel::Monetization::AppTracking::Parameter>& parameters) {
            // The framework's parameters have their own type. The visit converts whichever
            // alternative is held straight into the platform's value type, without a detour
            // through text.
            Parameters converted;
            for (const auto& p : parameters)
                converted.push_back(
                    {p.name,
                     std::visit([](const auto& v) -> platform::AnalyticsParameter::Value { return v; }, p.value)});
            // LogEvent is static and the callback captures nothing, so it does not depend on this
            // object still being alive.
            LogEvent(name, converted);
        });
    // The answer may come later, so the callback holds a handle instead of a bare pointer and
    // drops the answer when the handle no longer yields the service.
    platform::Analytics::CheckDependencies(
        [self = engine::Handle<FirebaseController>(this)](platform::AnalyticsDependencies status) {
            if (FirebaseController* service = self.Get()) service->OnDependencies(status);
        });
}

void FirebaseController::OnDependencies(platform::AnalyticsDependencies status) {
    // Stored before anything else, because the gate reads this field and events raised from here
    // on depend on it.
    dependencyStatus = status;
    if (status != platform::AnalyticsDependencies::Available) {
        engine::Log::Error("Could not resolve all Firebase dependencies: {}", platform::Name(status));
    } else {
        // Runs off the phones too, as only the login event asks for a mobile platform. It comes
        // first because it switches collection on. The login event then goes straight to the
        // platform call, past GateOpen, whose other condition this branch has already established.
        InitializeFirebase();
        if (IsMobile()) platform::Analytics::LogEvent(platform::Analytics::kLoginEvent);
    }
    // Set last, so code that finds it true also finds the status stored and, on success,
    // InitializeFirebase already called.
    isDependenciesInitialized = true;
}

// The handlers are connected whether or not the gate is open. Battle ids and loss counts are
// therefore kept up to date even while the events themselves are dropped.
void FirebaseController::Start() {
    SubscribeLevelEvents();
    SubscribeCatalogue();
    engine::Application::focusChanged.Subscribe(this, &FirebaseController::OnFocus);
}

// Only losing the focus updates the online time; getting it back does nothing.
void FirebaseController::OnFocus(bool focused) {
    if (!focused) UpdateTrackingOnlineTime();
}

ItemConfig* FirebaseController::itemConfig() { return ConfigController::ItemConfig(); }
MakeupConfig* FirebaseController::makeupConfig() { return ConfigController::MakeupConfig(); }
AccessoryConfig* FirebaseController::accessoryConfig() { return ConfigController::AccessoryConfig(); }

// Battle id and the two level events.

std::string FirebaseController::GenerateBattleId() {
    // The cast cuts off the fraction, so 1000.9 seconds becomes 1000. Two ids made on one device
    // within the same second are equal.
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Main().Now().time_since_epoch()).count();
    return fmt::format("{}_{}", platform::Device::UniqueId(), seconds);
}

// While nothing is stored, each call makes its own id, so two calls in different seconds return
// different ones. OnLevelStart avoids this by storing an id first.
std::string FirebaseController::BattleId() {
    std::string stored = Data::GetString(kBattleIdKey, "");
    return stored.empty() ? GenerateBattleId() : stored;
}

void FirebaseController::SetBattleId(const std::string& id) { Data::SetString(kBattleIdKey, id); }

// The new id is stored before the event is built, so BattleId() reads that same id back here and
// again in OnLevelEnd.
void FirebaseController::OnLevelStart(const std::string& playMode, const std::string& level) {
    SetBattleId(GenerateBattleId());
    LogEvent("level_start", {{"play_mode", playMode}, {"level", level}, {"battle_id", BattleId()}});
}

// The id is left in storage, so a second end without a start in between is sent under the same
// battle id.
void FirebaseController::OnLevelEnd(const std::string& playMode, const std::string& level, const std::string& result,
                                    const std::string& number, const std::string& success) {
    LogEvent("level_end", {{"play_mode", playMode},
                           {"level", level},
                           {"battle_id", BattleId()},
                           {"result", result},
                           {"number", number},
                           {"success", success}});
}

// Level handlers.

void FirebaseController::SubscribeLevelEvents() {
    Observer::StartLevel.Subscribe(this, &FirebaseController::OnStartLevel);
    Observer::StartLevelPuzzle.Subscribe(this, &FirebaseController::OnStartLevelPuzzle);
    Observer::StartLevelSelect.Subscribe(this, &FirebaseController::OnStartLevelSelect);
    // Not the same hub as StartLevel above. This one carries a bare level number and leads to the
    // ON_START_LEVEL event, while StartLevel carries the level and leads to StartOfKind.
    Observer::OnStartLevel.Subscribe(this, &FirebaseController::OnStartLevelNumber);
    Observer::WinLevel.Subscribe(this, &FirebaseController::OnWinLevel);
    Observer::WinLevelPuzzle.Subscribe(this, &FirebaseController::OnWinLevelPuzzle);
    Observer::WinLevelSelect.Subscribe(this, &FirebaseController::OnWinLevelSelect);
    Observer::LoseLevel.Subscribe(this, &FirebaseController::OnLoseLevel);
    Observer::LoseLevelPuzzle.Subscribe(this, &FirebaseController::OnLoseLevelPuzzle);
    Observer::LoseLevelSelect.Subscribe(this, &FirebaseController::OnLoseLevelSelect);
    Observer::ReplayLevel.Subscribe(this, &FirebaseController::OnReplayLevel);
    Observer::ReplayLevelPuzzle.Subscribe(this, &FirebaseController::OnReplayLevelPuzzle);
    Observer::ReplayLevelSelect.Subscribe(this, &FirebaseController::OnReplayLevelSelect);
    Observer::OnSkipLevelWhenLose.Subscribe(this, &FirebaseController::OnSkipLevelWhenLose);
    Observer::OnSkipLevelPuzzleWhenLose.Subscribe(this, &FirebaseController::OnSkipLevelPuzzleWhenLose);
    ChallengeObserver::OnWinChallenge.Subscribe(this, &FirebaseController::LogEventOnWinLevelChallenge);
    ChallengeObserver::OnLoseChallenge.Subscribe(this, &FirebaseController::LogEventOnLoseLevelChallenge);
}

// The general event identifies the level by its current number, the tracking event by the name of
// its scene object.
void FirebaseController::StartOfKind(const std::string& playMode, const std::string& levelName) {
    OnLevelStart(playMode, std::to_string(Data::CurrentLevel()));
    LogEvent("TRACKING_ON_START_LEVEL", LevelName(levelName));
}

void FirebaseController::WinOfKind(const std::string& playMode, const std::string& levelName) {
    // The flow raises a win before it advances the level, so this is the level just won.
    OnLevelEnd(playMode, std::to_string(Data::CurrentLevel()), "1", std::to_string(Data::LoseNumberBeforeWin()),
               "true");
    // Must follow OnLevelEnd, which reports the count. Two losses and then a win raise it from 0
    // to 2, send "2" as the number, and only then clear it.
    Data::SetLoseNumberBeforeWin(0);
    LogEvent("TRACKING_ON_WIN_LEVEL", LevelName(levelName));
}

// A loss sends the text "null" as its number; the running count is reported only by a win.
void FirebaseController::LossOfKind(const std::string& playMode, const std::string& levelName) {
    OnLevelEnd(playMode, std::to_string(Data::CurrentLevel()), "0", "null", "false");
    // One count serves all three play modes, so a loss in a puzzle is included in the number of
    // the next story win.
    Data::SetLoseNumberBeforeWin(Data::LoseNumberBeforeWin() + 1);
    LogEvent("TRACKING_ON_LOSE_LEVEL", LevelName(levelName));
}

// The event name is also the parameter key, and the level goes out as an integer, whereas
// level_start sends it as text.
void FirebaseController::OnStartLevelNumber(int level) { LogEvent("ON_START_LEVEL", {{"ON_START_LEVEL", level}}); }
void FirebaseController::OnStartLevel(Level& level) { StartOfKind(kStory, level.object().Name()); }
void FirebaseController::OnStartLevelPuzzle(LevelPuzzle& level) { StartOfKind(kLevelPuzzle, level.object().Name()); }
void FirebaseController::OnStartLevelSelect(LevelSelect& level) { StartOfKind(kLevelSelect, level.object().Name()); }
void FirebaseController::OnWinLevel(Level& level) { WinOfKind(kStory, level.object().Name()); }
void FirebaseController::OnWinLevelPuzzle(LevelPuzzle& level) { WinOfKind(kLevelPuzzle, level.object().Name()); }
void FirebaseController::OnWinLevelSelect(LevelSelect& level) { WinOfKind(kLevelSelect, level.object().Name()); }
void FirebaseController::OnLoseLevel(Level& level) { LossOfKind(kStory, level.object().Name()); }
void FirebaseController::OnLoseLevelPuzzle(LevelPuzzle& level) { LossOfKind(kLevelPuzzle, level.object().Name()); }
void FirebaseController::OnLoseLevelSelect(LevelSelect& level) { LossOfKind(kLevelSelect, level.object().Name()); }

// A replay leaves the battle id and the loss count as they are.
void FirebaseController::OnReplayLevel(Level& level) {
    LogEvent("TRACKING_ON_REPLAY_LEVEL", LevelName(level.object().Name()));
}
void FirebaseController::OnReplayLevelPuzzle(LevelPuzzle& level) {
    LogEvent("TRACKING_ON_REPLAY_LEVEL", LevelName(level.object().Name()));
}
void FirebaseController::OnReplayLevelSelect(LevelSelect& level) {
    LogEvent("TRACKING_ON_REPLAY_LEVEL", LevelName(level.object().Name()));
}

void FirebaseController::OnSkipLevelWhenLose(Level& level) {
    // Skipping a story level closes its run of losses: after three losses and a skip, a win on the
    // next level reports "0", not "3".
    Data::SetLoseNumberBeforeWin(0);
    LogEvent("TRACKING_SKIP_ON_LOSE", LevelName(level.object().Name()));
}

void FirebaseController::OnSkipLevelPuzzleWhenLose(LevelPuzzle& level) {
    // A skipped puzzle keeps its losses: the next win still reports them.
    LogEvent("TRACKING_SKIP_ON_LOSE", LevelName(level.object().Name()));
}

// Challenges do not pass through WinOfKind or LossOfKind, so they send no level_end and leave the
// loss count alone.
void FirebaseController::LogEventOnWinLevelChallenge(LevelChallenge& level) {
    LogEvent("WinLevelChallenge", {{"WinLevelChallenge", level.object().Name()}});
}

void FirebaseController::LogEventOnLoseLevelChallenge(LevelChallenge& level) {
    LogEvent("LoseLevelChallenge", {{"LoseLevelChallenge", level.object().Name()}});
}

} // namespace game
