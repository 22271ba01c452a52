#pragma once
/// The audio-ad service as the game calls it: an icon ad that plays a short spoken ad during play. The
/// desktop stand-in keeps to the services settings' "audio" format (no fill, latency, offline), shows the house
/// audio icon for a few seconds of real time and records what it did in the journal; it has no sound of its own.
#include <functional>
#include <string>

namespace platform {

struct AudioAdListener {
    std::function<void()> show;
    std::function<void(const std::string& reason)> close;
    /// The impression's payable amount in US dollars.
    std::function<void(double revenue)> impression;
    std::function<void()> click;
};

class AudioAds {
public:
    [[nodiscard]] static bool IsInitialized();
    /// Answers ok or the error's code and message on a later frame.
    static void Initialize(const std::string& appKey, std::function<void(bool ok, int code, std::string message)> done);
    static void SetConsent(bool consent);
    static void CreateIcon(const std::string& placement, AudioAdListener listener);
    [[nodiscard]] static bool IsAdAvailable(const std::string& placement);
    [[nodiscard]] static bool IsPlaying(const std::string& placement);
    /// Shows the icon beside the given anchor's name and plays the ad.
    static void ShowIcon(const std::string& placement, const std::string& anchor);
    /// Forgets everything (tests).
    static void Reset();

    static constexpr double kPlaySeconds = 6;
    /// What the stand-in pays an impression.
    static constexpr double kImpressionRevenue = 0.002;
};

} // namespace platform
