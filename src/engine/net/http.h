#pragma once
/// HTTP requests that never block the frame. Each request has an owner; its answer arrives on the main thread
/// at the start of a later frame, or never once the owner is destroyed. Certificates are always verified and
/// every request has a time-out.
///
///     Http::Get(*this, url, [this](const HttpResponse& r) { if (r.Succeeded()) Show(r.body); });
#include "engine/core/handle.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HttpResult {
    Success,         // the server answered with a status below 400
    ConnectionError, // no answer: refused, unresolved, TLS failure, time-out
    ProtocolError,   // the server answered with an error status (400 and above)
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    /// The HTTP status, 0 when no answer came.
    long status = 0;
    std::string body;
    /// What went wrong, in words, for anything but Success.
    std::string error;

    [[nodiscard]] bool Succeeded() const { return result == HttpResult::Success; }
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::string body;
    std::vector<std::string> headers; // "Name: value"
    /// The whole exchange, connection included, must finish within this.
    float timeoutSeconds = 15.0f;
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static void Get(const Tracked& owner, std::string url, Callback done);
    static void Post(const Tracked& owner, std::string url, std::string body, const std::string& contentType,
                     Callback done);
    static void Send(const Tracked& owner, HttpRequest request, Callback done);

    /// Percent-encodes text for use in a query.
    [[nodiscard]] static std::string Escape(std::string_view text);
    /// Requests sent whose answer has not been delivered or dropped yet.
    [[nodiscard]] static int Pending();
};

} // namespace engine
