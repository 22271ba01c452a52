#pragma once
/// Reports every paid impression of the mediation network: one attribution ad-revenue record and the
/// analytics event "ad_impression". The analytics service is the game's: it hands its logger over at start
/// (SetAnalytics); until then the event goes nowhere.
#include "platform/ads/ad_network.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Tamsel::Monetization {

class AppTracking {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;
    };
    using AnalyticsLogger = std::function<void(const std::string& name, const std::vector<Parameter>& parameters)>;

    static void TrackingRevenue(const platform::AdInfo& adInfo);
    static void SetAnalytics(AnalyticsLogger logger);
};

} // namespace Tamsel::Monetization
