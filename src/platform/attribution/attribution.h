#pragma once
/// The attribution service as the game calls it: ad revenue records and named events. The stand-in records
/// them in the journal (service "attribution"); nothing leaves the machine.
#include <map>
#include <string>
#include <string_view>

namespace platform {

struct AdRevenue {
    std::string source; // "applovin_max_sdk", "admob_sdk"
    double revenue = 0;
    std::string currency = "USD";
    std::string network, placement, unit;
};

class Attribution {
public:
    static void TrackAdRevenue(const AdRevenue& record);
    static void TrackEvent(std::string_view name, const std::map<std::string, std::string>& values = {});
};

} // namespace platform
