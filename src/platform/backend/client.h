#pragma once
/// The game's one way to the backend. Requests go out on a worker thread, to the embedded store (the default,
/// no set-up) or to a served backend over HTTP; their answers wait until the game's thread calls Pump, which
/// runs the callbacks there, in the order the requests were made.
///
///     auto& client = platform::backend::Client::Instance();
///     client.Call(client.MainSession(), "GetLeaderboard", {{"StatisticName", "RANK_LEVEL"}},
///                 [](const Json& data) { ... }, [](const Error& e) { ... });
///
/// A session holds the ticket of one signed-in player. A login fills the session it was sent for, before any
/// later request of that session goes out.
#include "platform/backend/errors.h"
#include "platform/backend/handler.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

namespace platform::backend {

using Json = nlohmann::json;

class Session {
public:
    [[nodiscard]] std::string PlayerId() const;
    [[nodiscard]] std::string Ticket() const;
    [[nodiscard]] bool SignedIn() const { return !Ticket().empty(); }
    void Set(std::string playerId, std::string ticket);
    void Clear() { Set({}, {}); }

private:
    mutable std::mutex mutex_;
    std::string playerId_, ticket_;
};

/// How a request reaches the handler. Send runs on the client's worker thread.
class Transport {
public:
    virtual ~Transport() = default;
    /// A status of 0 means that no answer came.
    virtual Reply Send(const std::string& request, const std::string& body, const std::string& ticket) = 0;
};

/// The handler in this process, over a store file.
[[nodiscard]] std::unique_ptr<Transport> MakeEmbeddedTransport(const std::filesystem::path& store,
                                                               HandlerOptions options = {});
/// A served backend at host:port.
[[nodiscard]] std::unique_ptr<Transport> MakeHttpTransport(const std::string& host, int port,
                                                           float timeoutSeconds = 10);

/// Where the embedded store lies unless the settings say otherwise: beside the players' profiles, not in one,
/// so every profile of this computer shares boards and backups ($XDG_DATA_HOME/pinpolish-backend/store.sqlite).
[[nodiscard]] std::filesystem::path DefaultEmbeddedStore();

class Client {
public:
    using Success = std::function<void(const Json& data)>;
    using Failure = std::function<void(const Error& error)>;

    explicit Client(std::unique_ptr<Transport> transport);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// Sends `request` with `body` (a JSON object) for `session`. Either callback may be empty. Any thread.
    void Call(std::shared_ptr<Session> session, std::string request, Json body, Success onSuccess, Failure onFailure);
    /// Runs the callbacks of every answer that has come, on the calling thread.
    void Pump();
    /// Requests sent whose callbacks have not run yet.
    [[nodiscard]] int Pending() const;
    /// Blocks until every sent request has been answered (not delivered). Tests and shutdown only.
    void WaitIdle();

    /// The session of the player the game itself signs in with.
    [[nodiscard]] const std::shared_ptr<Session>& MainSession() const { return main_; }

    /// The client the game uses, made on first use from the services file: its backend_address, else the
    /// embedded store at its backend_store or DefaultEmbeddedStore(). A store that cannot be opened leaves the
    /// game a store in memory for the run, with the error logged.
    static Client& Instance();
    /// An empty address means the embedded store at `store` (DefaultEmbeddedStore() when empty); otherwise
    /// "host:port" or "http://host:port". Returns false, keeping the old client, for an address it cannot read.
    static bool Configure(const std::string& address, const std::filesystem::path& store = {});
    static void Install(std::unique_ptr<Client> client);
    /// The game's title as the client library is configured with it (a deployment value); logins send it.
    [[nodiscard]] static std::string TitleId();
    static void SetTitleId(std::string titleId);
    /// Drops the game's client (tests and shutdown); the next Instance makes the default one.
    static void Shutdown();

private:
    struct Job {
        std::shared_ptr<Session> session;
        std::string request;
        std::string body;
        Success onSuccess;
        Failure onFailure;
        Reply reply;
    };
    void Work();

    std::unique_ptr<Transport> transport_;
    std::shared_ptr<Session> main_ = std::make_shared<Session>();
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_, done_;
    bool working_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

struct Address {
    std::string host;
    int port = 0;
};
/// Reads "host:port", "http://host:port" or "[::1]:port"; none for anything else.
[[nodiscard]] std::optional<Address> ParseAddress(std::string_view text);

/// The two-letter region of the player's locale ("US" for en_US.UTF-8); empty when there is none.
[[nodiscard]] std::string LocaleCountry();

} // namespace platform::backend
