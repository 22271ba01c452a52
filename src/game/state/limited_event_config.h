#pragma once
/// One limited-time event: its kind and its start and end dates, written "dd/MM/yyyy" with a plain slash
/// whatever the player's region.
#include "engine/content/type.h"
#include "engine/core/event.h"
#include "game/state/limited_event.h"
#include "game/state/types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LimitedEventConfig {
    LimitedEventType limitedEventType = LimitedEventType::Noel;
    std::string note = "Valid format should be: dd/mm/yyyy";
    std::string startDate;
    std::string endDate;
    /// The answer of the last ended test; never saved.
    bool isEventEnded = false;
    bool haveAlreadyOpenedPopup = false;
    /// The reward track, in the event screen's row order.
    std::vector<LimitedEventItemData> limitedEventItemsData;
    /// Raised by an ended test that finds the event over.
    engine::Event<> limitedEventEndedEvent;

    /// 00:00 UTC of the date as Unix seconds; -1 when the text is not a real date in that form.
    [[nodiscard]] static std::int64_t GetTimestampFromDateInput(std::string_view date);
    [[nodiscard]] std::int64_t StartTimestamp() const { return GetTimestampFromDateInput(startDate); }
    [[nodiscard]] std::int64_t EndTimestamp() const { return GetTimestampFromDateInput(endDate); }

    /// Over once the local clock has passed midnight at the start of the end date; an unreadable end date
    /// counts as over.
    bool CheckIfEventEnded();
    bool IsEventEnded() { return CheckIfEventEnded(); }

    [[nodiscard]] bool HaveAlreadyOpenedPopup() const;
    void SetHaveAlreadyOpenedPopup(bool value) const;

    static void Describe(engine::Type<LimitedEventConfig>& type);
};

} // namespace game
