#pragma once
/// The mediation ad network as the framework's ad client calls it: banners and four full-screen formats, each
/// requested by unit id. The stand-in serves our own house ads, drawn by HouseAds above everything, and keeps
/// to the services settings (no fill, display failures, latency, offline).
///
/// Every answer arrives on a later frame, on the main thread, never inside the call. Showing a full-screen ad
/// freezes the game (time scale 0) until it is closed; no pause or focus event is raised.
#include "platform/services/service_settings.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

/// What the network tells about one ad.
struct AdInfo {
    std::string adUnitId;
    std::string adFormat;    // "BANNER", "INTER", "REWARDED", "REWARDED_INTER", "APPOPEN"
    std::string networkName; // the network that filled it
    std::string placement;
    double revenue = 0; // US dollars
};

struct AdNetworkError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    std::int64_t amount = 0;
};

/// The network's answers for one format. Any may be empty. A banner hears loaded, loadFailed, clicked,
/// revenuePaid, expanded and collapsed; the full-screen formats all but the last two, and only the rewarded
/// ones receivedReward (always in the frame of hidden, just before it).
struct AdListener {
    std::function<void(const std::string&unit, const AdInfo&)> loaded, clicked, revenuePaid, displayed, hidden,
        expanded, collapsed;
    std::function<void(const std::string& unit, const AdNetworkError&)> loadFailed;
    std::function<void(const std::string& unit, const AdNetworkError&, const AdInfo&)> displayFailed;
    std::function<void(const std::string& unit, const AdReward&, const AdInfo&)> receivedReward;
};

/// Corners and edges a banner can stand at.
enum class BannerSpot { TopLeft = 0, TopCenter = 1, TopRight = 2, BottomLeft = 6, BottomCenter = 7, BottomRight = 8 };

class AdNetwork {
public:
    /// Starts the network; loads may be asked for at once.
    static void Initialize();
    [[nodiscard]] static bool IsInitialized();
    static void SetListener(AdFormat format, AdListener listener);

    static void CreateBanner(const std::string& unit, BannerSpot spot);
    static void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
    static void ShowBanner(const std::string& unit);
    static void HideBanner(const std::string& unit);
    static void DestroyBanner(const std::string& unit);
    /// The height in pixels of an adaptive banner as wide as the given pixels.
    [[nodiscard]] static float AdaptiveBannerHeight(float width);

    /// Asks for an ad of a full-screen format; one ready ad is kept per unit.
    static void Load(AdFormat format, const std::string& unit);
    [[nodiscard]] static bool IsReady(AdFormat format, const std::string& unit);
    /// Shows the ready ad; without one the listener hears displayFailed.
    static void Show(AdFormat format, const std::string& unit);

    /// A full-screen house ad is on screen.
    [[nodiscard]] static bool IsShowingFullScreen();
    /// Closes the full-screen ad as its close button would; false when it may not be closed yet or none shows.
    static bool CloseFullScreen();
    /// Seconds the rewarded formats must run to pay; the others may be closed after a second.
    static constexpr double kRewardSeconds = 5;

    /// Forgets everything: listeners, loaded ads, screens (tests).
    static void Reset();
};

} // namespace platform
