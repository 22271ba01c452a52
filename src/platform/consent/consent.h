#pragma once
/// The consent service as the game calls it: it learns whether the player must be asked before ads are
/// requested, shows its form when so, and then tells whether ads may be requested. The desktop stand-in asks
/// only in a region where consent is required (or whenever debug settings place the device there), with a
/// real dialog, or with the services settings' answer; the answer is kept in the profile, so the form shows once.
/// A refusal forbids ad requests. Offline, the update request fails.
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

[[nodiscard]] const char* Name(ConsentStatus status);

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

class Consent {
public:
    /// An error text, empty when none.
    using Done = std::function<void(const std::string& error)>;

    /// Answers on a later frame.
    static void RequestInfoUpdate(const ConsentRequest& request, Done done);
    /// Shows the form when one is required, and answers when it is dismissed (on a later frame when none is).
    static void LoadAndShowFormIfRequired(Done done);
    /// Shows the form whatever the status; answers when it is dismissed.
    static void LoadAndShowForm(Done done);
    [[nodiscard]] static ConsentStatus Status();
    [[nodiscard]] static bool CanRequestAds();
    /// Forgets the stored answer.
    static void Reset();

    /// Forgets everything learnt this run (tests); the stored answer stays.
    static void ForgetRun();

    static constexpr const char* kForm = "prefabs/services/consent_form.yaml";
    static constexpr const char* kAnswerFile = "consent";
};

} // namespace platform
