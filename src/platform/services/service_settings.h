#pragma once
/// How the stand-ins for the outside services behave: the network, the ad network, the consent form, the device
/// the game believes it runs on, the remote configuration. The defaults below are a healthy Android phone on a
/// good network; a services file (`--services FILE`, described in docs/services.md) changes any of them.
/// Read on the main thread; the stand-ins look the settings up each time they answer, so a test may change them
/// between calls.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform {

/// The platform the game reports to its own guards (ads and analytics only run on a phone).
enum class ReportedPlatform { Android, IPhone, Desktop };

/// What the consent form answers. `Ask` shows the real dialog where the region needs one; `Error` makes the
/// consent service's update fail.
enum class ConsentAnswer { Ask, Accept, Refuse, Error };

/// The kinds of ad the stand-in network serves, as the services file names them.
enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen, Native, Audio };

struct ServiceSettings {
    /// No network at all: probes fail, fetches fail, ads fail to load.
    bool offline = false;
    /// Seconds every outside answer takes, counted on the game's unscaled clock; never less than one frame.
    double latency = 0.2;
    /// Formats the ad network has nothing to show for.
    std::set<AdFormat> noFill;
    /// Formats that load but fail when shown.
    std::set<AdFormat> displayFailure;
    /// The device's region, two upper-case letters; the consent form is needed in the European Economic Area.
    std::string region = "US";
    ReportedPlatform platform = ReportedPlatform::Android;
    /// The device's memory in megabytes; 0: this machine's.
    int memoryMegabytes = 0;
    /// The system's language, a two-letter code ("de"); empty: the environment's locale.
    std::string language;
    /// The installed version; empty: the build's own.
    std::string appVersion;
    ConsentAnswer consent = ConsentAnswer::Ask;
    /// The remote configuration document (JSON), read at each fetch; empty: the remote holds nothing, so the
    /// game keeps its defaults. A relative path is taken from the services file's folder.
    std::filesystem::path remoteConfig;
    /// Where translation requests go; empty: answered here, by giving the text back unchanged.
    std::string translateAddress;
    /// Where the connectivity probe goes; empty: answered here (connected unless offline).
    std::string probeAddress;
    /// A served game backend, host:port; empty: the embedded one.
    std::string backendAddress;
    /// The embedded backend's store file; empty: the shared one beside the profiles. A relative path is taken
    /// from the services file's folder.
    std::filesystem::path backendStore;

    [[nodiscard]] bool NoFill(AdFormat format) const { return offline || noFill.contains(format); }
    [[nodiscard]] bool FailsToDisplay(AdFormat format) const { return displayFailure.contains(format); }
    [[nodiscard]] bool OnPhone() const { return platform != ReportedPlatform::Desktop; }
};

class Services {
public:
    /// The settings in force: the defaults until a file is loaded or a test replaces them.
    [[nodiscard]] static const ServiceSettings& Settings();
    /// Replaces the settings (tests, the headless driver).
    static void Use(ServiceSettings settings);
    /// Back to the defaults.
    static void Reset();

    /// Reads a services file and, when it is sound, puts it in force. On a fault nothing changes and the
    /// reason comes back as "FILE:LINE: what is wrong", one sentence.
    [[nodiscard]] static std::optional<std::string> Load(const std::filesystem::path& file);
    /// Reads settings from text; `name` names the source in errors and `folder` anchors relative paths.
    /// Keys left out keep their defaults.
    [[nodiscard]] static std::optional<std::string> Parse(std::string_view text, std::string_view name,
                                                          const std::filesystem::path& folder, ServiceSettings& out);

    /// The name of a format in the services file and in the journal ("rewarded_interstitial").
    [[nodiscard]] static std::string_view FormatName(AdFormat format);
    /// The name of the reported platform as the game's guards compare it ("Android").
    [[nodiscard]] static std::string_view PlatformName(ReportedPlatform platform);
};

} // namespace platform
