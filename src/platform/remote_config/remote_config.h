#pragma once
/// Remote configuration as the game calls it: defaults registered by the game, a fetch of the published
/// values, their activation and reads of one key as text. The desktop stand-in publishes a JSON file (an
/// object of keys to numbers or texts), read at each fetch; without a file, or when the device is offline, the
/// fetch fails. Answers arrive on a later frame.
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

enum class FetchStatus { NoFetchYet = 0, Success, Failure };

class RemoteConfig {
public:
    using Value = std::variant<int, std::string>;

    static void SetDefaults(const std::map<std::string, Value>& defaults, std::function<void()> done);
    /// Reads the published file; done(true) when it was read whole.
    static void Fetch(std::function<void(bool)> done);
    /// Makes the last fetched values the ones read; done(changed) on a later frame.
    static void Activate(std::function<void(bool)> done);
    [[nodiscard]] static FetchStatus LastFetchStatus();
    [[nodiscard]] static std::chrono::system_clock::time_point LastFetchTime();
    /// The active value of a key as text: the published one, else the default, else empty.
    [[nodiscard]] static std::string GetString(std::string_view key);

    /// Forgets defaults, fetched and active values (tests).
    static void Reset();
};

} // namespace platform
