/*
 * Decides whether a limited-time event is over by comparing the device's local clock with a date
 * written as text. Both sides are expressed as seconds as if they were UTC, so no time zone enters
 * the comparison. It also keeps, per event type, whether the popup was opened.
 */
#include "game/state/limited_event_config.h"

#include "game/state/data.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <fmt/format.h>

namespace game {

namespace {

constexpr std::size_t kDateLength = 10; // dd/MM/yyyy

// The caller must ensure that the range lies within the text. For "25" the value goes 2, then 2 *
// 10 + 5 = 25. On failure out may hold a partial number.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, unsigned& out) {
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        // The cast is needed because isdigit is undefined for negative char values other than EOF.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        out = out * 10 + static_cast<unsigned>(text[i] - '0');
    }
    return true;
}

/// The local wall clock read as if it were UTC: what the device shows, as seconds.
std::int64_t LocalClockSeconds() {
    const std::time_t now = std::chrono::system_clock::to_time_t(stored::Now());
    std::tm local{};
    localtime_r(&now, &local);
    // At 09:00 local time in a UTC+7 zone this gives the seconds of 09:00 UTC, not of 02:00 UTC.
    return static_cast<std::int64_t>(timegm(&local));
}

} // namespace

std::int64_t LimitedEventConfig::GetTimestampFromDateInput(std::string_view date) {
    constexpr std::int64_t kUnreadable = -1;
    // The length test comes first because the separator checks and ReadDigits index the text
    // directly.
    if (date.size() != kDateLength || date[2] != '/' || date[5] != '/') return kUnreadable;
    unsigned day = 0, month = 0, year = 0;
    if (!ReadDigits(date, 0, 2, day) || !ReadDigits(date, 3, 2, month) || !ReadDigits(date, 6, 4, year))
        return kUnreadable;
    const std::chrono::year_month_day ymd{std::chrono::year(static_cast<int>(year)), std::chrono::month(month),
                                          std::chrono::day(day)};
    // Digits alone do not make a date: 31/02/2024 gets this far and is turned down here.
    if (!ymd.ok()) return kUnreadable;
    // Gives midnight at the start of the day: 02/01/1970 is one day after the epoch, so 86400.
    return std::chrono::sys_days(ymd).time_since_epoch() / std::chrono::seconds(1);
}

bool LimitedEventConfig::CheckIfEventEnded() {
    // An unreadable date gives -1, a second before 1970, so the event has always ended.
    isEventEnded = LocalClockSeconds() > EndTimestamp();
    // Raised on every call that finds the event over, not just the first, so listeners must
    // tolerate repeats.
    if (isEventEnded) limitedEventEndedEvent.Raise();
    return isEventEnded;
}

bool LimitedEventConfig::HaveAlreadyOpenedPopup() const {
    // Reads the save, not the haveAlreadyOpenedPopup member. Two configs of the same event type
    // share this flag.
    return Data::GetBool(fmt::format("have_already_opened_popup_{}", engine::EnumName(limitedEventType)), false);
}

void LimitedEventConfig::SetHaveAlreadyOpenedPopup(bool value) const {
    Data::SetBool(fmt::format("have_already_opened_popup_{}", engine::EnumName(limitedEventType)), value);
}

void LimitedEventConfig::Describe(engine::Type<LimitedEventConfig>& type) {
    type.Field("limitedEventType", &LimitedEventConfig::limitedEventType)
        .Field("note", &LimitedEventConfig::note)
        .Field("startDate", &LimitedEventConfig::startDate)
        .Field("endDate", &LimitedEventConfig::endDate)
        .Field("haveAlreadyOpenedPopup", &LimitedEventConfig::haveAlreadyOpenedPopup)
        .Field("limitedEventItemsData", &LimitedEventConfig::limitedEventItemsData);
}

ENGINE_TYPE(LimitedEventConfig)

} // namespace game
