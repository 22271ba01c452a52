/*
 * Keeps the consent status of the run and the player's answer, and derives from both whether ads
 * may be requested. The status lives in memory and starts as Unknown, so an info update or an
 * answer has to come first in every run. Answers from the form and from the settings alike pass
 * through Record, which journals them, keeps them in memory and in the profile, and moves the
 * status to Obtained.
 */
#include "platform/consent/consent.h"

#include "engine/storage/files.h"
#include "engine/storage/profile.h"
#include "platform/dialogs/service_dialog.h"
#include "platform/journal/journal.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

namespace platform {

namespace {
/// The regions whose players must be asked.
constexpr std::array kConsentRegions{"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                     "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                     "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO"};

struct State {
    ConsentStatus status = ConsentStatus::Unknown;
};
State& S() {
    static State s;
    return s;
}

// No path without an open profile; Store then writes nothing and the answer lives in RunAnswer
// alone.
std::optional<std::filesystem::path> AnswerFile() {
    if (!engine::Profile::IsOpen()) return std::nullopt;
    return engine::Profile::Folder() / Consent::kAnswerFile;
}

/// The answer kept from an earlier run: true accepted, false refused, none never asked.
std::optional<bool> StoredAnswer() {
    const auto file = AnswerFile();
    if (!file || !engine::Files::Exists(*file)) return std::nullopt;
    const std::string text = engine::Files::ReadAll(*file);
    // Only the beginning is compared, so the line break that Store writes doesn't matter. Any
    // other content counts as never asked.
    if (text.starts_with("accepted")) return true;
    if (text.starts_with("refused")) return false;
    return std::nullopt;
}

void Store(bool accepted) {
    if (const auto file = AnswerFile()) engine::Files::WriteAtomic(*file, accepted ? "accepted\n" : "refused\n");
}

/// Kept for the run when no profile holds it.
std::optional<bool>& RunAnswer() {
    static std::optional<bool> answer;
    return answer;
}

// The profile's answer wins: if a run without a profile was told "accepted" and then opens one
// holding "refused", the refusal counts.
std::optional<bool> Answer() {
    if (auto stored = StoredAnswer()) return stored;
    return RunAnswer();
}

void Record(bool accepted) {
    Journal::Record("consent", "Answer", nlohmann::json{{"accepted", accepted}});
    RunAnswer() = accepted;
    Store(accepted);
    // Obtained means that the player has answered, not agreed; CanRequestAds looks at the answer
    // itself.
    S().status = ConsentStatus::Obtained;
}
} // namespace

const char* Name(ConsentStatus status) {
    switch (status) {
    case ConsentStatus::Unknown:
        return "Unknown";
    case ConsentStatus::NotRequired:
        return "NotRequired";
    case ConsentStatus::Required:
        return "Required";
    case ConsentStatus::Obtained:
        return "Obtained";
    }
    return "Unknown";
}

void Consent::RequestInfoUpdate(const ConsentRequest& request, Done done) {
    const bool inRegion =
        std::find(kConsentRegions.begin(), kConsentRegions.end(), Services::Settings().region) != kConsentRegions.end();
    // The debug setting overrides the region both ways. With region "DE", Disabled gives required
    // and NotEEA gives not required; EEA gives required anywhere.
    const bool required = request.debugGeography == DebugGeography::EEA ||
                          (request.debugGeography == DebugGeography::Disabled && inRegion);
    // `required` is worked out now and captured by value, since `request` may be gone when this
    // runs. The offline and consent settings are read only at that later moment.
    Later::Post([done = std::move(done), required] {
        // Being offline leaves the status as it was, so an answer obtained earlier in the run
        // still counts.
        if (Services::Settings().offline) {
            if (done) done("the consent service cannot be reached");
            return;
        }
        // An answer set for the device stands whatever the region, as if given in the form.
        if (const ConsentAnswer set = Services::Settings().consent; set != ConsentAnswer::Ask)
            Record(set == ConsentAnswer::Accept);
        else if (!required)
            S().status = ConsentStatus::NotRequired;
        else
            S().status = Answer() ? ConsentStatus::Obtained : ConsentStatus::Required;
        if (done) done({});
    });
}

void Consent::LoadAndShowFormIfRequired(Done done) {
    // Unknown also ends here, without a form and without an error, so RequestInfoUpdate must have
    // finished before this call can show anything.
    if (S().status != ConsentStatus::Required) {
        Later::Post([done = std::move(done)] {
            if (done) done({});
        });
        return;
    }
    LoadAndShowForm(std::move(done));
}

void Consent::LoadAndShowForm(Done done) {
    const ConsentAnswer set = Services::Settings().consent;
    if (set != ConsentAnswer::Ask) {
        Later::Post([done = std::move(done), set] {
            Record(set == ConsentAnswer::Accept);
            if (done) done({});
        });
        return;
    }
    // Copies `done` instead of moving it, because the branch for a form that doesn't open still
    // needs the original.
    auto answered = [done](bool accepted) {
        Record(accepted);
        if (done) done({});
    };
    if (!ServiceDialog::Open(kForm, answered))
        Later::Post([done = std::move(done)] {
            if (done) done("the consent form cannot be shown");
        });
}

ConsentStatus Consent::Status() { return S().status; }

bool Consent::CanRequestAds() {
    switch (S().status) {
    case ConsentStatus::NotRequired:
        return true;
    case ConsentStatus::Obtained:
        // False for a refusal, and also when the answer can no longer be found.
        return Answer().value_or(false);
    default:
        return false;
    }
}

void Consent::Reset() {
    RunAnswer().reset();
    if (const auto file = AnswerFile(); file && engine::Files::Exists(*file)) engine::Files::Delete(*file);
    S().status = ConsentStatus::Unknown;
}

void Consent::ForgetRun() {
    // The file is left alone, unlike in Reset, so the next info update finds the stored answer
    // again, as after a restart.
    S().status = ConsentStatus::Unknown;
    RunAnswer().reset();
}

} // namespace platform
