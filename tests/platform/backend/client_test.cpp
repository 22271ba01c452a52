// The one client over both ways in: the embedded store and a served backend on loopback.
#include "engine/fixture.h"
#include "engine/support/temp_folder.h"
#include "platform/backend/client.h"
#include "platform/backend/http_server.h"
#include "platform/backend/records.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace platform::backend;

// The served handler and the embedded transport both take these options, so the two ways in run
// with the same password setting.
HandlerOptions Quick() {
    HandlerOptions options;
    options.passwordIterations = 1000;
    return options;
}

/// A served backend on a free loopback port, in this process.
struct LocalBackend {
    // Returns only when the server has answered a probe, so a test can send its first request
    // straight away.
    explicit LocalBackend(const std::filesystem::path& store) : handler(store, Quick()), server(handler) {
        // Port 0 lets the system pick a free port, and Bind returns the one it picked. It is
        // stored before the thread starts because Up() connects to it.
        port = server.Bind("127.0.0.1", 0);
        thread = std::thread([this] { server.Listen(); });
        while (!Up())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~LocalBackend() { Stop(); }
    // The probe has never logged in, so a live server refuses GetPlayerProfile for want of a
    // ticket. That refusal is the sign of life: any error but ServiceUnavailable means that a
    // handler answered.
    bool Up() {
        Client probe(MakeHttpTransport("127.0.0.1", port, 1));
        bool answered = false;
        probe.Call(nullptr, "GetPlayerProfile", {}, {},
                   [&](const Error& e) { answered = !e.Is(ErrorCode::ServiceUnavailable); });
        // WaitIdle lets the call finish and Pump runs its callback on this thread, so `answered`
        // is settled before it is returned.
        probe.WaitIdle();
        probe.Pump();
        return answered;
    }
    // May be called twice, as when a test stops the server and the destructor follows. After the
    // first join the thread is no longer joinable, so the second call skips it. The join is needed
    // because destroying a joinable std::thread ends the process.
    void Stop() {
        server.Stop();
        if (thread.joinable()) thread.join();
    }
    // Must stay declared before server, whose construction takes it: members are initialised in
    // the order of declaration and destroyed in reverse.
    Handler handler;
    Server server;
    int port = 0;
    std::thread thread;
};

/// Waits for every answer of `client`, including those that callbacks send, and delivers them.
void Settle(Client& client) {
    // A callback run by Pump may send a new call, which raises Pending again, so one round is not
    // enough.
    while (client.Pending() > 0) {
        client.WaitIdle();
        client.Pump();
    }
}

// One parameter of the suite: `name` becomes the ending of the test's name and `served` picks the
// transport.
struct Way {
    const char* name;
    bool served;
};

class BackendClientTest : public test::EngineTest, public ::testing::WithParamInterface<Way> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // In the embedded way `backend` stays null, so code that reads its port must check
        // `served` first.
        if (GetParam().served) backend = std::make_unique<LocalBackend>(folder.Path() / "served.sqlite");
    }
    void TearDown() override {
        // Stops the server and joins its thread while the engine fixture and the temporary folder
        // still exist.
        backend.reset();
        EngineTest::TearDown();
    }
    /// A client as one game profile holds it.
    std::unique_ptr<Client> Profile() {
        if (GetParam().served) return std::make_unique<Client>(MakeHttpTransport("127.0.0.1", backend->port));
        // Each embedded client opens the same file, which is how two profiles in one test come to
        // see each other's data.
        return std::make_unique<Client>(MakeEmbeddedTransport(folder.Path() / "shared.sqlite", Quick()));
    }
    // Creates the account on the first use of an id and signs in to it after that. A refused login
    // records a test failure and returns an empty result.
    LoginResult Login(Client& client, const std::string& id) {
        LoginResult result;
        client.Call(
            client.MainSession(), "LoginWithCustomID", {{"CustomId", id}, {"CreateAccount", true}},
            [&](const Json& data) { result = ReadLogin(data); }, [](const Error& e) { ADD_FAILURE() << e.Report(); });
        // The callback writes to the local `result` by reference, so it has to run before this
        // method returns.
        Settle(client);
        return result;
    }
    test_support::TempFolder folder;
    std::unique_ptr<LocalBackend> backend;
};

TEST_P(BackendClientTest, TwoProfilesSeeEachOthersScoresAndPublicRecords) {
    auto anna = Profile(), ben = Profile();
    const auto annaLogin = Login(*anna, "anna-id");
    const auto benLogin = Login(*ben, "ben-id");
    ASSERT_FALSE(annaLogin.SessionTicket.empty());
    // The login answer alone must have set the player id on the main session; the test does
    // nothing more for it.
    EXPECT_EQ(anna->MainSession()->PlayerId(), annaLogin.PlayFabId);
    EXPECT_NE(annaLogin.PlayFabId, benLogin.PlayFabId);

    int failures = 0;
    auto fail = [&](const Error&) { ++failures; };
    for (auto* client : {anna.get(), ben.get()}) {
        // Different levels make the order on the board certain: Ben with 9 stands above Anna with
        // 7.
        const int level = client == anna.get() ? 7 : 9;
        // A null session still has to carry the login made on MainSession. The handler refuses
        // this request without a live ticket, and `failures` must stay 0.
        client->Call(nullptr, "UpdatePlayerStatistics",
                     {{"Statistics",
                       {{{"StatisticName", "RANK_LEVEL"}, {"Value", level}},
                        {{"StatisticName", "RANK_LEVEL_VN"}, {"Value", level}}}}},
                     {}, fail);
        // The Public permission is what lets Anna read this record of Ben's further down.
        client->Call(nullptr, "UpdateUserData",
                     {{"Data", {{"__internal_config", R"({"countryCode":"VN"})"}}}, {"Permission", "Public"}}, {},
                     fail);
    }
    // Each client has its own pending calls, so both must settle before the boards are read, or a
    // score could still be on its way.
    Settle(*anna);
    Settle(*ben);
    for (const char* board : {"RANK_LEVEL", "RANK_LEVEL_VN"}) {
        // A fresh page for each board, so entries from the first cannot satisfy the checks on the
        // second.
        LeaderboardResult page;
        anna->Call(
            nullptr, "GetLeaderboard", {{"StatisticName", board}, {"MaxResultsCount", 100}},
            [&](const Json& data) { page = ReadLeaderboard(data); }, fail);
        Settle(*anna);
        ASSERT_EQ(page.Leaderboard.size(), 2u) << board;
        EXPECT_EQ(page.Leaderboard[0].PlayFabId, benLogin.PlayFabId);
        EXPECT_EQ(page.Leaderboard[1].StatValue, 7);
    }
    UserDataResult record;
    anna->Call(
        nullptr, "GetUserData", {{"PlayFabId", benLogin.PlayFabId}, {"Keys", {"__internal_config"}}},
        [&](const Json& data) { record = ReadUserData(data); }, fail);
    Settle(*anna);
    EXPECT_EQ(record.Data["__internal_config"].Value, R"({"countryCode":"VN"})");
    // Checked last, because every call since the two logins reports its errors to the same
    // counter.
    EXPECT_EQ(failures, 0);
}

// WaitIdle finishes the five calls but runs no callback, so `seen` is still empty after it. A
// single Pump then delivers all five in the order they were sent.
TEST_P(BackendClientTest, AnswersComeInOrderAndOnlyWhenPumped) {
    auto client = Profile();
    Login(*client, "order");
    std::vector<int> seen;
    // The callbacks run after this loop has ended, so each keeps its own copy of `i`.
    for (int i = 0; i < 5; ++i)
        client->Call(nullptr, "GetPlayerProfile", {}, [&seen, i](const Json&) { seen.push_back(i); }, {});
    client->WaitIdle();
    EXPECT_TRUE(seen.empty());
    client->Pump();
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Runs each test once per way, with names that end in /Embedded or /Served.
INSTANTIATE_TEST_SUITE_P(Ways, BackendClientTest, ::testing::Values(Way{"Embedded", false}, Way{"Served", true}),
                         [](const auto& info) { return std::string(info.param.name); });

class ServedBackendTest : public test::EngineTest {};

// The listener is added before the backend starts, so `lines` covers the start, the login, the
// stop and the failed calls.
TEST_F(ServedBackendTest, AStoppedServerGivesEveryWaitingCallAnErrorAndNoSecretReachesTheLog) {
    test_support::TempFolder folder;
    std::vector<std::string> lines;
    const int listener =
        engine::Log::AddListener([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    auto backend = std::make_unique<LocalBackend>(folder.Path() / "s.sqlite");
    Client client(MakeHttpTransport("127.0.0.1", backend->port, 2));
    LoginResult login;
    client.Call(nullptr, "LoginWithCustomID", {{"CustomId", "secret-custom-id"}, {"CreateAccount", true}},
                [&](const Json& data) { login = ReadLogin(data); }, {});
    Settle(client);
    // An empty ticket would be found at position 0 of every line, so the search of the log needs a
    // real one.
    ASSERT_FALSE(login.SessionTicket.empty());
    // From here on nothing listens on the port that the client still uses.
    backend->Stop();
    backend.reset();

    std::vector<Error> errors;
    // All three calls are sent before any is settled, so each of several waiting calls must get
    // its own error.
    for (int i = 0; i < 3; ++i)
        client.Call(
            nullptr, "GetLeaderboard", {{"StatisticName", "RANK_LEVEL"}}, [](const Json&) { ADD_FAILURE(); },
            [&](const Error& e) { errors.push_back(e); });
    Settle(client);
    // Removed only after Settle, so lines logged during the failed calls are searched too. The
    // listener holds a reference to `lines` and must not outlive it.
    engine::Log::RemoveListener(listener);
    ASSERT_EQ(errors.size(), 3u);
    for (const auto& error : errors)
        EXPECT_EQ(error.Name(), "ServiceUnavailable");
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("secret-custom-id"), std::string::npos) << line;
        EXPECT_EQ(line.find(login.SessionTicket), std::string::npos) << line;
    }
    // Without this check the two searches above would also pass on a log that recorded nothing.
    EXPECT_FALSE(lines.empty()) << "the server names each request it answers";
}

TEST_F(ServedBackendTest, AServerThatDiesWhileAnsweringGivesAnErrorNotAHang) {
    // A listener that takes the request and closes the connection without a word, as a server killed mid-request.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port is left at zero, so bind takes any free one. getsockname then writes the chosen
    // port back into `address`, in network byte order, hence the ntohs below.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Listening starts before the thread does, so the system queues a connection that arrives
    // before accept is reached.
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    // Takes one connection, reads at most 256 bytes of the request and closes without writing a
    // reply.
    std::thread dying([listener] {
        const int connection = ::accept(listener, nullptr, nullptr);
        char buffer[256];
        (void)::recv(connection, buffer, sizeof buffer, 0);
        ::close(connection);
    });
    Client client(MakeHttpTransport("127.0.0.1", ntohs(address.sin_port), 2));
    std::optional<Error> error;
    client.Call(nullptr, "GetLeaderboard", {{"StatisticName", "RANK_LEVEL"}}, {}, [&](const Error& e) { error = e; });
    // That this returns at all is the half of the test about not hanging.
    Settle(client);
    // The thread uses the listening socket, so it is joined before that is closed. It must also
    // come before the ASSERT, which could leave the function with the thread still joinable.
    dying.join();
    ::close(listener);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Name(), "ServiceUnavailable");
}

TEST_F(ServedBackendTest, TheGameReadsTheAddressItIsGiven) {
    struct Case {
        const char* address;
        bool accepted;
    };
    // A plain address with port, an http prefix and a bracketed IPv6 address are accepted. Refused
    // are a missing port, a port above 65535, another scheme, and text after the port.
    for (const Case& c : {Case{"127.0.0.1:8080", true}, Case{"http://localhost:9000", true}, Case{"[::1]:7000", true},
                          Case{"localhost", false}, Case{"127.0.0.1:99999", false}, Case{"ftp://host:21", false},
                          Case{"host:80; rm -rf /", false}}) {
        // Raised before Configure runs, once for each refused address, so it ends four higher.
        expectedErrors += c.accepted ? 0 : 1;
        EXPECT_EQ(Client::Configure(c.address), c.accepted) << c.address;
    }
    // Configure is static, so what it set up is shut down here and not left to the next test.
    Client::Shutdown();
}

} // namespace
