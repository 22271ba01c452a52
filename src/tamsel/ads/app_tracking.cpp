/*
 * Turns one paid impression into two reports drawn from the same ad info: an attribution record,
 * sent on every call, and an analytics event, sent when a logger has been set.
 */
#include "tamsel/ads/app_tracking.h"

#include "platform/attribution/attribution.h"

namespace Tamsel::Monetization {
namespace {

// Built on first use, so setting the logger does not depend on static initialisation order.
AppTracking::AnalyticsLogger& Logger() {
    static AppTracking::AnalyticsLogger logger;
    return logger;
}

} // namespace

void AppTracking::SetAnalytics(AnalyticsLogger logger) { Logger() = std::move(logger); }

void AppTracking::TrackingRevenue(const platform::AdInfo& adInfo) {
    platform::AdRevenue record;
    record.source = "applovin_max_sdk";
    record.revenue = adInfo.revenue;
    // The revenue figure is passed on unconverted under this fixed currency code.
    record.currency = "USD";
    record.network = adInfo.networkName;
    record.placement = adInfo.placement;
    record.unit = adInfo.adUnitId;
    platform::Attribution::TrackAdRevenue(record);
    // Calling an empty std::function throws, hence the test.
    if (Logger())
        Logger()("ad_impression", {{"value", adInfo.revenue},
                                   {"ad_platform", std::string("AppLovin")},
                                   {"ad_format", adInfo.adFormat},
                                   {"currency", std::string("USD")},
                                   {"ad_unit_name", adInfo.adUnitId},
                                   {"ad_source", adInfo.networkName}});
}

} // namespace Tamsel::Monetization
