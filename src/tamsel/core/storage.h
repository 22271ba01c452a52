#pragma once
/// Typed access to the player's preferences store, the one the game keeps its own data in. Adds two
/// encodings on top of the store's integer, real and text values: a bool is the integer 1 or 0, and a
/// date-time is the decimal text of its 64-bit binary form (ticks of 100 ns since 0001-01-01 in the low
/// 62 bits, the kind in the top two). Setters do not flush; Save does.
#include <chrono>
#include <cstdint>
#include <string>

namespace Tamsel {

/// A date-time as the store keeps it: ticks and a kind. A local value's ticks are local wall-clock ticks.
struct DateTimeValue {
    enum class Kind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    /// Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
    std::chrono::system_clock::time_point time{}; // the instant

    static DateTimeValue Utc(std::chrono::system_clock::time_point t);
    static DateTimeValue Local(std::chrono::system_clock::time_point t);
    [[nodiscard]] std::int64_t Ticks() const { return ticks; }
    /// The 64-bit binary form: for a local value the UTC ticks with the top bit set.
    [[nodiscard]] std::int64_t ToBinary() const;
    /// Throws std::invalid_argument when the ticks fall outside the years 1 to 9999.
    static DateTimeValue FromBinary(std::int64_t binary);
};

class Storage {
public:
    [[nodiscard]] static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static void SetInt(const std::string& key, std::int32_t value);
    [[nodiscard]] static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    [[nodiscard]] static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    /// Only a stored 1 is true.
    [[nodiscard]] static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);
    /// A missing or empty key gives the default; text that is not a 64-bit decimal integer throws.
    [[nodiscard]] static DateTimeValue GetTime(const std::string& key, const DateTimeValue& defaultValue);
    static void SetTime(const std::string& key, const DateTimeValue& value);
    [[nodiscard]] static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Deletes every key of the store, the game's included.
    static void DeleteAll();
    static void Save();
};

} // namespace Tamsel
