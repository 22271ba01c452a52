#pragma once
/// The backend itself: one request handler over an SQLite store. The embedded client calls it in process; the
/// server program (apps/backend) puts the same handler behind HTTP.
///
/// A request is a name ("GetLeaderboard"), a JSON object body and the caller's session ticket. Every request
/// but the logins and the sign-in stand-in needs a valid ticket. A player reads only others' public data and
/// writes only their own. The answer is always a JSON object: {"code":200,"data":{...}} or
/// {"code":4xx,"error":NAME,"errorCode":N,"errorMessage":TEXT}.
#include "platform/backend/crypto.h"
#include "platform/backend/errors.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace platform::backend {

struct Reply {
    int status = 200; // the HTTP status the server sends
    std::string body; // JSON text
};

struct HandlerOptions {
    int passwordIterations = kPasswordIterations;
    std::chrono::seconds ticketLife{24 * 3600};
    std::chrono::seconds signInCodeLife{300};
    /// Seconds since the epoch; the system clock when empty.
    std::function<std::int64_t()> clock;
};

class Handler {
public:
    /// Opens (and creates when missing) the store. ":memory:" keeps it in memory. Throws std::runtime_error
    /// when the file cannot be opened.
    explicit Handler(const std::filesystem::path& store, HandlerOptions options = {});
    ~Handler();
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;

    /// Safe from any thread; requests are handled one at a time.
    [[nodiscard]] Reply Handle(std::string_view request, std::string_view body, std::string_view ticket);

    static constexpr std::size_t kMaxBody = 1 << 20;
    static constexpr std::size_t kMaxValue = 256 * 1024;
    static constexpr int kMaxPage = 100;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::mutex mutex_;
};

} // namespace platform::backend
