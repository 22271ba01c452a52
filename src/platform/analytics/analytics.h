#pragma once
/// The analytics service as the game calls it: a dependency check, events with parameters and user
/// properties. The desktop stand-in keeps nothing of its own: it records what it is told in the profile's
/// journal, so that a run can be read back afterwards. Nothing leaves the machine.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// The answer of the dependency check; only Available lets anything through.
enum class AnalyticsDependencies { Available = 0, UnavailableDisabled, UnavailableMissing, UnavailableOther };

[[nodiscard]] std::string_view Name(AnalyticsDependencies status);

/// One parameter of an event: a text, a whole number or a real one.
struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;
    std::string name;
    Value value;
};

class Analytics {
public:
    using Parameters = std::vector<AnalyticsParameter>;

    /// Answers on a later frame, never inside the call.
    static void CheckDependencies(std::function<void(AnalyticsDependencies)> done);
    /// What the next check answers (Available unless told otherwise).
    static void SetDependencyAnswer(AnalyticsDependencies status);

    static void SetCollectionEnabled(bool enabled);
    [[nodiscard]] static bool CollectionEnabled();

    static void LogEvent(std::string_view name, const Parameters& parameters = {});
    static void SetUserProperty(std::string_view name, std::string_view value);

    /// The name of the event the service defines for a player's login.
    static constexpr const char* kLoginEvent = "login";
};

} // namespace platform
