/*
 * Builds small HTTP probes, sends them under a tag and turns each reply into a verdict on the
 * connection. A platform entry point takes its address from the settings, packs it with the
 * expected answer into a Probe and hands that to Run. Run either posts a local answer for later or
 * sends a request whose reply passes through Judge to the callback. Two tables keyed by tag,
 * request owners and epochs of local answers, let StopTag silence both paths.
 */
#include "tamsel/util/c_network.h"

#include "engine/core/handle.h"
#include "engine/net/http.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace Tamsel::C::Network {
namespace {

constexpr const char* kAndroidTag = "net_check_android";
constexpr const char* kWindowsTag = "net_check_win";
constexpr const char* kAppleTag = "net_check_ios";
constexpr long kNoContent = 204;

// One owner per tag: answers for a destroyed owner are never delivered, which is how a tag is stopped.
std::map<std::string, std::unique_ptr<engine::Tracked>>& Owners() {
    static std::map<std::string, std::unique_ptr<engine::Tracked>> owners;
    return owners;
}

std::string Trim(const std::string& s) {
    const char* space = " \t\r\n\f\v";
    // For " ok\r\n" first is 1 and the last non-blank is 2, so two characters are kept. All-blank
    // text has returned by then, so the subtraction always has a real position on both sides.
    const auto first = s.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

ENetworkStatus Judge(const Probe& probe, const engine::HttpResponse& r) {
    // No usable reply means no connection. Past this line something did answer, so a mismatch can
    // only be WalledGarden: a login page sent with 200 where 204 was expected ends there.
    if (r.result != engine::HttpResult::Success || r.status == 0) return ENetworkStatus::NoDnsConnection;
    bool holds = false;
    switch (probe.type) {
    case ENetworkResponseType::HttpStatusCode:
        holds = r.status == probe.expectedStatus;
        break;
    case ENetworkResponseType::ResponseContent:
        holds = Trim(r.body) == Trim(probe.expectedText);
        break;
    case ENetworkResponseType::ResponseContainContent:
        // An expected text that trims to nothing is found in any body, so such a probe holds for
        // every reply.
        holds = Trim(r.body).find(Trim(probe.expectedText)) != std::string::npos;
        break;
    default:
        throw std::out_of_range("responseType");
    }
    return holds ? ENetworkStatus::Connected : ENetworkStatus::WalledGarden;
}

} // namespace

Settings& CurrentSettings() {
    static Settings settings;
    return settings;
}

Probe Check(std::string address, ENetworkResponseType type, long expectedStatus, std::string expectedText,
            Callback onComplete) {
    return {std::move(address), type, expectedStatus, std::move(expectedText), std::move(onComplete)};
}
Probe Check_HttpStatusCode(std::string address, long expectedStatus, Callback onComplete) {
    return Check(std::move(address), ENetworkResponseType::HttpStatusCode, expectedStatus, "", std::move(onComplete));
}
// Asks for equality of the whole trimmed body; the substring test is Check_ResponseContainContent.
Probe Check_ResponseContain(std::string address, std::string expectedText, Callback onComplete) {
    return Check(std::move(address), ENetworkResponseType::ResponseContent, 0, std::move(expectedText),
                 std::move(onComplete));
}
Probe Check_ResponseContainContent(std::string address, std::string expectedText, Callback onComplete) {
    return Check(std::move(address), ENetworkResponseType::ResponseContainContent, 0, std::move(expectedText),
                 std::move(onComplete));
}

/// Bumped when a tag is stopped, so that local answers asked for before are dropped.
std::map<std::string, int>& Epochs() {
    static std::map<std::string, int> epochs;
    return epochs;
}

void Run(const Probe& probe, const std::string& tag) {
    const auto& services = platform::Services::Settings();
    if (probe.address.empty() || services.offline) {
        // A tag seen for the first time starts at 0. If StopTag raises it to 1 before the posted
        // answer runs, the captured 0 no longer matches and the answer is dropped.
        const int epoch = Epochs()[tag];
        platform::Later::Post([probe, tag, epoch] {
            if (Epochs()[tag] != epoch || !probe.onComplete) return;
            probe.onComplete(platform::Services::Settings().offline ? ENetworkStatus::NoDnsConnection
                                                                    : ENetworkStatus::Connected);
        });
        return;
    }
    auto& owner = Owners()[tag];
    // Probes under one live tag share its owner and so stop together; the first Run after a
    // StopTag makes a new one.
    if (!owner) owner = std::make_unique<engine::Tracked>();
    engine::HttpRequest request;
    request.url = probe.address;
    request.timeoutSeconds = CurrentSettings().timeoutSeconds;
    // The probe is captured by copy because callers pass temporaries that are gone before the
    // reply comes.
    engine::Http::Send(*owner, std::move(request), [probe](const engine::HttpResponse& response) {
        const ENetworkStatus status = Judge(probe, response);
        if (probe.onComplete) probe.onComplete(status);
    });
}

void StopTag(const std::string& tag) {
    // Run may have taken either path, so both are closed: erasing the owner cuts off HTTP replies,
    // the new epoch cuts off local ones.
    Owners().erase(tag);
    ++Epochs()[tag];
}

void CheckNetworkAndroid(Callback onComplete) {
    const auto& configured = platform::Services::Settings().probeAddress;
    // With both addresses empty, Run gets an empty one and answers locally.
    const std::string& address = configured.empty() ? CurrentSettings().androidAddress : configured;
    Run(Check_HttpStatusCode(address, kNoContent, std::move(onComplete)), kAndroidTag);
}
void CheckNetworkWidow(Callback onComplete) {
    Run(Check_ResponseContain(CurrentSettings().windowsAddress, "Microsoft NCSI", std::move(onComplete)), kWindowsTag);
}
void CheckNetworkiOS(Callback onComplete) {
    Run(Check_ResponseContain(CurrentSettings().appleAddress,
                              "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>",
                              std::move(onComplete)),
        kAppleTag);
}

void CheckConnection(Callback onComplete) { CheckNetworkAndroid(std::move(onComplete)); }
// Probes started by CheckNetworkWidow or CheckNetworkiOS have their own tags and keep running.
void StopCheckConnection() { StopTag(kAndroidTag); }

} // namespace Tamsel::C::Network
