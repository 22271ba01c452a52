/*
 * Passes plain values straight to the engine's preferences and builds booleans and date-times on
 * top of them. A date-time goes from a clock instant to ticks, to a 64-bit number with its kind in
 * the top bits, to decimal text, and GetTime walks the same path back. A local time is stored by
 * its UTC instant, and its wall-clock ticks are worked out again on reading.
 */
#include "tamsel/core/storage.h"

#include "engine/storage/preferences.h"

#include <charconv>
#include <ctime>
#include <stdexcept>

namespace Tamsel {
namespace {

using Clock = std::chrono::system_clock;
constexpr std::int64_t kKindUtc = std::int64_t{1} << 62;
// Unsigned, because bit 63 is the sign bit of the signed form.
constexpr std::uint64_t kKindLocal = std::uint64_t{1} << 63;
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t kTicksPerDay = 864'000'000'000;
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

// The clock counts from 1970 and ticks from year 1, hence the added constant. One second after the
// epoch gives 621'355'968'010'000'000.
std::int64_t UtcTicks(Clock::time_point t) {
    const auto since = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        t.time_since_epoch());
    return since.count() + DateTimeValue::kUnixEpochTicks;
}
Clock::time_point FromUtcTicks(std::int64_t ticks) {
    const std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>> since(ticks - DateTimeValue::kUnixEpochTicks);
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(since));
}
/// The local zone's offset from UTC at that instant, in ticks.
std::int64_t LocalOffsetTicks(Clock::time_point t) {
    const std::time_t seconds = Clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC with daylight saving included. At UTC+7 it is 25'200,
    // which makes 252'000'000'000 ticks.
    return static_cast<std::int64_t>(local.tm_gmtoff) * DateTimeValue::kTicksPerSecond;
}

} // namespace

DateTimeValue DateTimeValue::Utc(Clock::time_point t) { return {UtcTicks(t), Kind::Utc, t}; }
DateTimeValue DateTimeValue::Local(Clock::time_point t) { return {UtcTicks(t) + LocalOffsetTicks(t), Kind::Local, t}; }

std::int64_t DateTimeValue::ToBinary() const {
    if (kind == Kind::Local) {
        std::int64_t utc = UtcTicks(time);
        // A local time in the first hours of year 1 can lie before tick 0 in UTC. Adding 2^62
        // keeps it within the low 62 bits: -1 becomes 2^62 - 1.
        if (utc < 0) utc += std::int64_t{1} << 62;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kKindLocal);
    }
    return ticks | (kind == Kind::Utc ? kKindUtc : 0);
}

DateTimeValue DateTimeValue::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    DateTimeValue v;
    if (bits & kKindLocal) {
        std::int64_t utc = binary & kTicksMask;
        // Undoes that wrap. Values in the last day below 2^62 are far above kMaxTicks, so they can
        // only be wrapped negatives.
        if (utc > (std::int64_t{1} << 62) - kTicksPerDay) utc -= std::int64_t{1} << 62;
        v.kind = Kind::Local;
        v.time = FromUtcTicks(utc);
        // Uses the offset of the zone in force now, so a value saved in another zone keeps its
        // instant but shows other wall-clock ticks.
        v.ticks = utc + LocalOffsetTicks(v.time);
    } else {
        v.kind = (binary & kKindUtc) ? Kind::Utc : Kind::Unspecified;
        v.ticks = binary & kTicksMask;
        v.time = FromUtcTicks(v.ticks);
    }
    // Needed because 62 bits hold numbers well beyond kMaxTicks.
    if (v.ticks < 0 || v.ticks > kMaxTicks) throw std::invalid_argument("ticks: the date-time is out of range");
    return v;
}

std::int32_t Storage::GetInt(const std::string& key, std::int32_t defaultValue) {
    return engine::Preferences::GetInt(key, defaultValue);
}
void Storage::SetInt(const std::string& key, std::int32_t value) { engine::Preferences::SetInt(key, value); }
float Storage::GetFloat(const std::string& key, float defaultValue) {
    return engine::Preferences::GetFloat(key, defaultValue);
}
void Storage::SetFloat(const std::string& key, float value) { engine::Preferences::SetFloat(key, value); }
std::string Storage::GetString(const std::string& key, const std::string& defaultValue) {
    return engine::Preferences::GetString(key, defaultValue);
}
void Storage::SetString(const std::string& key, const std::string& value) {
    engine::Preferences::SetString(key, value);
}
bool Storage::GetBool(const std::string& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
void Storage::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

DateTimeValue Storage::GetTime(const std::string& key, const DateTimeValue& defaultValue) {
    const std::string text = GetString(key, "");
    if (text.empty()) return defaultValue;
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (error == std::errc::result_out_of_range) throw std::overflow_error("the stored date-time is out of range");
    // from_chars stops at the first character it can't use, so "12a" parses as 12; comparing the
    // end pointer rejects such text.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("the stored date-time is not a decimal integer");
    return DateTimeValue::FromBinary(binary);
}
void Storage::SetTime(const std::string& key, const DateTimeValue& value) {
    // A local value has the sign bit set, so its text is a negative number, which GetTime parses
    // as well.
    SetString(key, std::to_string(value.ToBinary()));
}

bool Storage::HasKey(const std::string& key) { return engine::Preferences::HasKey(key); }
void Storage::DeleteKey(const std::string& key) { engine::Preferences::DeleteKey(key); }
void Storage::DeleteAll() { engine::Preferences::DeleteAll(); }
void Storage::Save() { engine::Preferences::Save(); }

} // namespace Tamsel
