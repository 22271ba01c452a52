/*
 * Queues backend requests for one worker thread and hands their answers back on the thread that
 * calls Pump. Call turns a request into a Job on queue_; Work sends the jobs one at a time through
 * a Transport, either a Handler in this process or an HTTP client, and moves them to done_; Pump
 * reads the replies and runs the callbacks. mutex_ guards both queues and the two flags, while
 * each Session has a lock of its own because the worker writes tickets into it. The static
 * functions keep one global Client, which Instance builds on first use.
 */
#include "platform/backend/client.h"

#include "engine/core/log.h"
#include "platform/services/service_settings.h"

#include <cstdlib>
#include <httplib.h>
#include <regex>

namespace platform::backend {

std::string Session::PlayerId() const {
    std::lock_guard lock(mutex_);
    return playerId_;
}

std::string Session::Ticket() const {
    std::lock_guard lock(mutex_);
    return ticket_;
}

// Both values change under one lock, but PlayerId and Ticket called one after the other may
// straddle a Set and return values of two different sign-ins.
void Session::Set(std::string playerId, std::string ticket) {
    std::lock_guard lock(mutex_);
    playerId_ = std::move(playerId);
    ticket_ = std::move(ticket);
}

namespace {

class EmbeddedTransport final : public Transport {
public:
    EmbeddedTransport(const std::filesystem::path& store, HandlerOptions options)
        : handler_(store, std::move(options)) {}
    Reply Send(const std::string& request, const std::string& body, const std::string& ticket) override {
        return handler_.Handle(request, body, ticket);
    }

private:
    Handler handler_;
};

class HttpTransport final : public Transport {
public:
    HttpTransport(const std::string& host, int port, float timeout) : client_(host, port) {
        // The cast drops fractions of a second: 2.9 becomes 2.
        const auto seconds = static_cast<time_t>(timeout);
        client_.set_connection_timeout(3, 0);
        client_.set_read_timeout(seconds, 0);
        client_.set_write_timeout(seconds, 0);
    }
    Reply Send(const std::string& request, const std::string& body, const std::string& ticket) override {
        httplib::Headers headers;
        if (!ticket.empty()) headers.emplace("X-Session-Ticket", ticket);
        auto result = client_.Post("/Client/" + request, headers, body, "application/json");
        // Status 0 marks a request that got no HTTP response; Pump turns it into
        // ServiceUnavailable.
        if (!result) return {0, {}};
        return {result->status, result->body};
    }

private:
    httplib::Client client_;
};

// A search limited to position 0 is a prefix test: LoginWithCustomID matches, SignInForCode does
// not. Matching requests get the country and title added in Call and have their ticket stored in
// Work.
bool IsLogin(const std::string& request) { return request.rfind("Login", 0) == 0; }

std::mutex titleMutex;
std::string titleId;

std::unique_ptr<Client>& Global() {
    static std::unique_ptr<Client> client;
    return client;
}

} // namespace

std::unique_ptr<Transport> MakeEmbeddedTransport(const std::filesystem::path& store, HandlerOptions options) {
    return std::make_unique<EmbeddedTransport>(store, std::move(options));
}

std::unique_ptr<Transport> MakeHttpTransport(const std::string& host, int port, float timeoutSeconds) {
    return std::make_unique<HttpTransport>(host, port, timeoutSeconds);
}

std::filesystem::path DefaultEmbeddedStore() {
    std::filesystem::path base;
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        base = data;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local/share";
    else
        base = std::filesystem::temp_directory_path();
    return base / "pinpolish-backend" / "store.sqlite";
}

std::optional<Address> ParseAddress(std::string_view text) {
    static const std::regex kAddress(R"(^(?:http://)?(\[[0-9a-fA-F:]+\]|[A-Za-z0-9.\-]+):([0-9]{1,5})/?$)");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(text.begin(), text.end(), match, kAddress)) return std::nullopt;
    // The pattern admits at most five digits, so stoi cannot overflow; 99999 gets this far and
    // fails the range check.
    const int port = std::stoi(match[2].str());
    if (port < 1 || port > 65535) return std::nullopt;
    std::string host = match[1].str();
    // The brackets only set an IPv6 address off from the port: [::1] becomes ::1.
    if (host.front() == '[') host = host.substr(1, host.size() - 2);
    return Address{std::move(host), port};
}

// The first variable that is set and not empty decides, even when it names no region: with
// LC_ALL=C and LANG=en_US.UTF-8 the result is empty.
std::string LocaleCountry() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        static const std::regex kLocale("^[a-z]{2,3}_([A-Z]{2})([.@].*)?$");
        std::cmatch match;
        if (std::regex_match(value, match, kLocale)) return match[1].str();
        return {};
    }
    return {};
}

Client::Client(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {
    worker_ = std::thread([this] { Work(); });
}

// Waits for the request being sent, if there is one. Jobs still queued and answers not yet pumped
// are dropped, so their callbacks never run.
Client::~Client() {
    {
        // The flag changes under the lock so that the worker cannot miss the wake-up between
        // testing its condition and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void Client::Call(std::shared_ptr<Session> session, std::string request, Json body, Success onSuccess,
                  Failure onFailure) {
    if (!session) session = main_;
    if (!body.is_object()) body = Json::object();
    // A country or title the caller has put in the body is kept; these two steps only fill gaps.
    if (IsLogin(request) && !body.contains("CountryCode")) {
        if (auto country = LocaleCountry(); !country.empty()) body["CountryCode"] = country;
    }
    if (IsLogin(request) && !body.contains("TitleId")) {
        if (auto title = TitleId(); !title.empty()) body["TitleId"] = title;
    }
    // Serialised here, so the worker shares no Json with the caller. Invalid UTF-8 is replaced in
    // the text instead of making dump throw.
    Job job{std::move(session),   std::move(request),   body.dump(-1, ' ', false, Json::error_handler_t::replace),
            std::move(onSuccess), std::move(onFailure), {}};
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void Client::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Tested before the queue is touched, so stopping does not drain it.
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so WaitIdle and Pending never find the job in
            // neither place.
            working_ = true;
        }
        try {
            // The ticket is read only now, so a request queued behind a login goes out with the
            // ticket that login brought.
            job.reply = transport_->Send(job.request, job.body, job.session->Ticket());
        } catch (const std::exception&) {
            job.reply = {0, {}};
        }
        if (job.reply.status == 200 && IsLogin(job.request)) {
            // The new ticket serves the session's next request at once, not only after the answer is delivered.
            const Json answer = Json::parse(job.reply.body, nullptr, false);
            // Shapes and types are tested first because this code lies outside the try block: an
            // exception leaving the thread's function would end the program.
            if (answer.is_object() && answer.contains("data") && answer["data"].is_object()) {
                const auto& data = answer["data"];
                if (data.value("SessionTicket", Json()).is_string() && data.value("PlayFabId", Json()).is_string())
                    job.session->Set(data["PlayFabId"].get<std::string>(), data["SessionTicket"].get<std::string>());
            }
        }
        {
            std::lock_guard lock(mutex_);
            done_.push_back(std::move(job));
            working_ = false;
        }
        idle_.notify_all();
    }
}

void Client::Pump() {
    std::deque<Job> finished;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole list lets the callbacks run without the lock, so they may use Call or
        // Pending. Answers that arrive meanwhile wait for the next Pump.
        finished.swap(done_);
    }
    for (auto& job : finished) {
        Error error(ErrorCode::ServiceUnavailable, "The backend did not answer");
        bool ok = false;
        Json data;
        if (job.reply.status != 0) {
            Json answer = Json::parse(job.reply.body, nullptr, false);
            if (!answer.is_object()) {
                error = Error(ErrorCode::InternalError, "The backend's answer could not be read");
            } else if (job.reply.status == 200 && answer.contains("data")) {
                ok = true;
                data = std::move(answer["data"]);
            } else {
                // Also reached by a 200 without data. A code or message of the wrong type falls
                // back to InternalError or a stock text.
                const auto code = answer.value("errorCode", Json());
                const auto message = answer.value("errorMessage", Json());
                error = Error(code.is_number_integer() ? code.get<int>() : static_cast<int>(ErrorCode::InternalError),
                              message.is_string() ? message.get<std::string>() : std::string("The backend failed"));
            }
        }
        if (ok) {
            if (job.onSuccess) job.onSuccess(data);
        } else if (job.onFailure) {
            job.onFailure(error);
        }
    }
}

int Client::Pending() const {
    std::lock_guard lock(mutex_);
    // A job counts in one place at a time: queued, being sent, or answered and not yet pumped.
    // Pump takes its jobs out before it runs their callbacks, so those no longer count.
    return static_cast<int>(queue_.size() + done_.size()) + (working_ ? 1 : 0);
}

void Client::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !working_; });
}

Client& Client::Instance() {
    auto& client = Global();
    if (!client) {
        // When Configure fails, a store in memory takes its place; its data ends with the client.
        const auto& settings = Services::Settings();
        if (!Configure(settings.backendAddress, settings.backendStore))
            Install(std::make_unique<Client>(MakeEmbeddedTransport(":memory:")));
    }
    return *client;
}

bool Client::Configure(const std::string& address, const std::filesystem::path& store) {
    if (address.empty()) {
        const auto path = store.empty() ? DefaultEmbeddedStore() : store;
        try {
            // The new client is complete before Install replaces the old one, so a store that
            // fails to open leaves the old client in place.
            Install(std::make_unique<Client>(MakeEmbeddedTransport(path)));
        } catch (const std::exception& e) {
            engine::Log::Error("backend: {}", e.what());
            return false;
        }
        return true;
    }
    const auto parsed = ParseAddress(address);
    if (!parsed) {
        engine::Log::Error("backend: the address '{}' is not host:port", address);
        return false;
    }
    Install(std::make_unique<Client>(MakeHttpTransport(parsed->host, parsed->port)));
    return true;
}

// Replacing the pointer destroys the former client, which blocks until its worker has finished.
void Client::Install(std::unique_ptr<Client> client) { Global() = std::move(client); }

void Client::Shutdown() { Global().reset(); }

std::string Client::TitleId() {
    std::lock_guard lock(titleMutex);
    return titleId;
}

void Client::SetTitleId(std::string title) {
    std::lock_guard lock(titleMutex);
    titleId = std::move(title);
}

} // namespace platform::backend
