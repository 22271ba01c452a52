#pragma once
/// A one-shot test of whether the device really reaches the internet, as opposed to having no connection
/// or being held behind a login page that answers every request itself. Exactly one answer per check,
/// on the main thread, unless the check is stopped first.
#include <functional>
#include <string>

namespace Tamsel::C::Network {

enum class ENetworkStatus { PendingCheck = 0, NoDnsConnection = 1, WalledGarden = 2, Connected = 3 };
enum class ENetworkResponseType { HttpStatusCode = 0, ResponseContent = 1, ResponseContainContent = 2 };

using Callback = std::function<void(ENetworkStatus)>;

/// Where the probes go. Empty: answered here, on a later frame, as connected unless the services settings say
/// the device is offline; nothing leaves the machine. The services file's probe address, when set, stands in
/// for the phone's probe. Offline, no probe is sent at all.
struct Settings {
    std::string androidAddress;
    std::string windowsAddress;
    std::string appleAddress;
    /// The whole request must finish within this.
    float timeoutSeconds = 5;
};
Settings& CurrentSettings();

/// A probe built and not yet started: address, comparison and expected answer.
struct Probe {
    std::string address;
    ENetworkResponseType type = ENetworkResponseType::HttpStatusCode;
    long expectedStatus = 0;
    std::string expectedText;
    Callback onComplete;
};

/// Runs this platform's probe: a desktop build uses the status-code probe.
void CheckConnection(Callback onComplete);
/// Drops every running probe of this platform's tag: their callbacks never run.
void StopCheckConnection();
void CheckNetworkAndroid(Callback onComplete);
void CheckNetworkWidow(Callback onComplete);
void CheckNetworkiOS(Callback onComplete);

Probe Check_HttpStatusCode(std::string address, long expectedStatus, Callback onComplete);
Probe Check_ResponseContain(std::string address, std::string expectedText, Callback onComplete);
Probe Check_ResponseContainContent(std::string address, std::string expectedText, Callback onComplete);
Probe Check(std::string address, ENetworkResponseType type, long expectedStatus, std::string expectedText,
            Callback onComplete);
/// Sends the probe under a tag; StopTag drops every probe of that tag.
void Run(const Probe& probe, const std::string& tag);
void StopTag(const std::string& tag);

} // namespace Tamsel::C::Network
