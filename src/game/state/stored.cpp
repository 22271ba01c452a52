/*
 * Converts between wall-clock times and local calendar fields, to find local midnights and to keep
 * dates as fixed-width text. Both directions go through one pair of helpers, so results follow the
 * device's time zone. Parsing checks the separators, then the digits, then that the resulting time
 * splits back into the same fields.
 */
#include "game/state/stored.h"

#include <cctype>
#include <ctime>
#include <fmt/format.h>

namespace game::stored {
namespace {

constexpr std::size_t kDateLength = 19; // 2026-12-01T10:00:00

std::tm ToLocal(WallTime time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

WallTime FromLocal(std::tm local) {
    // Makes mktime work out daylight saving for the new date; a flag copied from another hour
    // could shift the result by an hour.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// The caller must have checked the length, since the indexes are not tested here.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        // The cast is needed because isdigit is undefined for negative values, which a char
        // outside ASCII can have.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

WallTime Now() { return engine::Clock::Main().Now(); }

WallTime LocalMidnight(WallTime time) {
    std::tm local = ToLocal(time);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    return FromLocal(local);
}

WallTime YesterdayMidnight() {
    std::tm local = ToLocal(Now());
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // Day 0 is fine, as mktime normalises it: 1 March gives the last day of February. Subtracting
    // 24 hours would miss midnight around a clock change.
    local.tm_mday -= 1;
    return FromLocal(local);
}

std::string Date::Format(WallTime time) {
    const std::tm t = ToLocal(time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                       t.tm_min, t.tm_sec);
}

std::optional<WallTime> Date::Parse(std::string_view text) {
    if (text.size() != kDateLength || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int year, month, day, hour, minute, second;
    if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) ||
        !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
        return std::nullopt;
    std::tm local{};
    // tm counts years from 1900 and months from 0, so 2026-12 is held as 126 and 11.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    const WallTime time = FromLocal(local);
    // mktime rolls impossible dates over (31 February becomes March); such text is no date.
    const std::tm back = ToLocal(time);
    // Also refuses hour 24, which comes back as hour 0 of the next day.
    if (back.tm_year != local.tm_year || back.tm_mon != local.tm_mon || back.tm_mday != local.tm_mday ||
        back.tm_hour != hour || back.tm_min != minute || back.tm_sec != second)
        return std::nullopt;
    return time;
}

WallTime Date::Read(std::string_view key, WallTime fallback) {
    if (!engine::Preferences::HasKey(key)) return fallback;
    return Parse(Text::Read(key, {})).value_or(fallback);
}

} // namespace game::stored
