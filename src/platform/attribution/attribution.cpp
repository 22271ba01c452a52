/*
 * Turns each call into one journal record named after the method, and keeps no state between
 * calls.
 */
#include "platform/attribution/attribution.h"

#include "platform/journal/journal.h"

#include <nlohmann/json.hpp>

namespace platform {

void Attribution::TrackAdRevenue(const AdRevenue& record) {
    // Unset fields are written too: a default record gives revenue 0, currency USD and empty
    // texts.
    Journal::Record("attribution", "TrackAdRevenue",
                    {{"source", record.source},
                     {"revenue", record.revenue},
                     {"currency", record.currency},
                     {"network", record.network},
                     {"placement", record.placement},
                     {"unit", record.unit}});
}

void Attribution::TrackEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    Journal::Record("attribution", "TrackEvent", {{"name", name}, {"values", values}});
}

} // namespace platform
