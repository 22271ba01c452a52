/*
 * Serves configuration values as text from three maps: defaults, fetched and active. Fetch fills
 * the fetched map from a JSON file, Activate copies it to the active one, and GetString looks in
 * the active map before the defaults. Fetched values therefore stay unseen until Activate is
 * called. Callbacks go through Later and run on a later frame.
 */
#include "platform/remote_config/remote_config.h"

#include "engine/core/log.h"
#include "platform/journal/journal.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

namespace {
struct State {
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
    FetchStatus status = FetchStatus::NoFetchYet;
    std::chrono::system_clock::time_point fetchTime{};
};
State& S() {
    static State s;
    return s;
}

// Texts are taken without their JSON quotes, which dump would keep; the number 5 becomes "5" and
// true becomes "true".
std::string Text(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

/// The file's values, or false with a warning naming what was wrong.
bool ReadFile(const std::string& path, std::map<std::string, std::string>& out) {
    std::ifstream in(path);
    if (!in) {
        engine::Log::Warn("Remote configuration: cannot read {}", path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Warn("Remote configuration: {} is not a JSON object", path);
        return false;
    }
    // Filled only once the whole document has parsed, so a failed read leaves the caller's map
    // untouched.
    for (const auto& [key, value] : doc.items())
        out[key] = Text(value);
    return true;
}
} // namespace

void RemoteConfig::SetDefaults(const std::map<std::string, Value>& defaults, std::function<void()> done) {
    // Merges into the earlier defaults: a key given again is replaced and the others stay. The
    // values can be read at once; only the callback waits.
    for (const auto& [key, value] : defaults)
        S().defaults[key] =
            std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value)) : std::get<std::string>(value);
    Later::Post([done = std::move(done)] {
        if (done) done();
    });
}

void RemoteConfig::Fetch(std::function<void(bool)> done) {
    Later::Post([done = std::move(done)] {
        std::map<std::string, std::string> values;
        // Settings are read when the answer runs, not when Fetch is called, so going offline in
        // between makes it fail.
        const ServiceSettings& settings = Services::Settings();
        const bool ok =
            !settings.offline && !settings.remoteConfig.empty() && ReadFile(settings.remoteConfig.string(), values);
        Journal::Record("remote_config", "Fetch", nlohmann::json{{"succeeded", ok}});
        S().status = ok ? FetchStatus::Success : FetchStatus::Failure;
        // A failure keeps the earlier values and their time. A success replaces the map whole, so
        // keys no longer in the file disappear.
        if (ok) {
            S().fetched = std::move(values);
            S().fetchTime = std::chrono::system_clock::now();
        }
        if (done) done(ok);
    });
}

void RemoteConfig::Activate(std::function<void(bool)> done) {
    // Compared before the copy. A second Activate with no new Fetch between them reports false.
    const bool changed = S().active != S().fetched;
    S().active = S().fetched;
    Later::Post([done = std::move(done), changed] {
        if (done) done(changed);
    });
}

FetchStatus RemoteConfig::LastFetchStatus() { return S().status; }
std::chrono::system_clock::time_point RemoteConfig::LastFetchTime() { return S().fetchTime; }

std::string RemoteConfig::GetString(std::string_view key) {
    const std::string k(key);
    if (auto it = S().active.find(k); it != S().active.end()) return it->second;
    if (auto it = S().defaults.find(k); it != S().defaults.end()) return it->second;
    return {};
}

// Status and fetch time go back to their first values too. Answers already queued in Later are not
// withdrawn.
void RemoteConfig::Reset() { S() = State{}; }

} // namespace platform
