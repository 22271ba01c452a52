/*
 * Writes events and user properties to the journal while collection is switched on, and hands a
 * preset answer to callers of the dependency check. One process-wide state holds that answer and
 * the collection switch. The two are independent: the recording calls look at the switch alone.
 */
#include "platform/analytics/analytics.h"

#include "platform/journal/journal.h"
#include "platform/services/later.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
struct State {
    AnalyticsDependencies answer = AnalyticsDependencies::Available;
    bool collection = true;
};
State& S() {
    static State s;
    return s;
}
} // namespace

std::string_view Name(AnalyticsDependencies status) {
    switch (status) {
    case AnalyticsDependencies::Available:
        return "Available";
    case AnalyticsDependencies::UnavailableDisabled:
        return "UnavailableDisabled";
    case AnalyticsDependencies::UnavailableMissing:
        return "UnavailableMissing";
    case AnalyticsDependencies::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return "UnavailableOther";
}

void Analytics::CheckDependencies(std::function<void(AnalyticsDependencies)> done) {
    // Read now rather than in the callback, so a SetDependencyAnswer made in between affects only
    // later checks.
    const AnalyticsDependencies answer = S().answer;
    Later::Post([done = std::move(done), answer] {
        if (done) done(answer);
    });
}

void Analytics::SetDependencyAnswer(AnalyticsDependencies status) { S().answer = status; }
void Analytics::SetCollectionEnabled(bool enabled) { S().collection = enabled; }
bool Analytics::CollectionEnabled() { return S().collection; }

void Analytics::LogEvent(std::string_view name, const Parameters& parameters) {
    if (!S().collection) return;
    nlohmann::json params = nlohmann::json::array();
    for (const AnalyticsParameter& p : parameters) {
        // The visitor keeps the kind of the value held: a whole 3 is written as 3, the text "3" as
        // a quoted string.
        const nlohmann::json value = std::visit([](const auto& v) { return nlohmann::json(v); }, p.value);
        // An array of name and value pairs keeps the caller's order and lets two parameters share
        // a name.
        params.push_back({{"name", p.name}, {"value", value}});
    }
    Journal::Record("analytics", "LogEvent", nlohmann::json{{"name", std::string(name)}, {"parameters", params}});
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (!S().collection) return;
    Journal::Record("user_property", "SetUserProperty",
                    nlohmann::json{{"name", std::string(name)}, {"value", std::string(value)}});
}

} // namespace platform
