/*
 * Sends HTTP requests over the loopback address and checks how answers are sorted, timed out,
 * handed over and dropped. The fixture starts a local server for each test, and Fetch sends one
 * request and runs world frames until nothing is pending, because answers are delivered only
 * during a frame. One test brings up its own TLS server with a certificate made on the spot.
 */
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/scene/world.h"
#include "engine/support/temp_folder.h"
#include "support/local_server.h"

#include <arpa/inet.h>
#include <chrono>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using engine::Http;
using engine::HttpResponse;
using engine::HttpResult;
using Seconds = std::chrono::duration<double>;

/// A server on 127.0.0.1 with the few answers the tests need.
test_support::LocalServer Answers() {
    return test_support::LocalServer([](httplib::Server& server) {
        server.Get("/generate_204", [](const httplib::Request&, httplib::Response& r) { r.status = 204; });
        server.Get("/ncsi.txt", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("Microsoft NCSI\n", "text/plain");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
            // Longer than the 0.3 s time-out the slow-server test sets, so the client gives up
            // before this answer is written.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            r.set_content("late", "text/plain");
        });
        server.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ncsi.txt"); });
        server.Get("/broken", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            r.set_content("oops", "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& q, httplib::Response& r) {
            // Joins the type and the body with a bar, so one string comparison checks that both
            // arrived.
            r.set_content(q.get_header_value("Content-Type") + "|" + q.body, "text/plain");
        });
    });
}

/// A port on this machine that nothing listens on.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the kernel to pick a free one;
    // getsockname then writes the choice back into the address. The socket is closed without ever
    // listening.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

/// Writes a self-signed certificate for 127.0.0.1 and its key: a server no certificate authority vouches for.
void WriteSelfSigned(const std::string& certPath, const std::string& keyPath) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    // Valid from now for 3600 seconds, so a refusal comes from the missing authority and not from
    // the dates.
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // An issuer equal to the subject is what makes it self-signed. The name is copied here, so its
    // entry has to be in place first.
    X509_set_issuer_name(cert, name);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(cert, key, EVP_sha256());
    FILE* c = std::fopen(certPath.c_str(), "w");
    PEM_write_X509(c, cert);
    std::fclose(c);
    FILE* k = std::fopen(keyPath.c_str(), "w");
    // No cipher is given, so the key is written unencrypted and the server can load it without a
    // passphrase.
    PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(k);
    // The name belongs to the certificate and is freed with it; the key has its own reference and
    // is freed apart.
    X509_free(cert);
    EVP_PKEY_free(key);
}

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::ResetCounts(); }
    void TearDown() override {
        engine::World::Main().Clear();
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
    /// Runs frames until every request is answered, as the game's loop would.
    void RunUntilAnswered(Seconds limit = Seconds(10)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (Http::Pending() > 0 && std::chrono::steady_clock::now() < end) {
            engine::World::Main().Frame(1.0f / 60.0f);
            // Each pass counts as 1/60 s for the world but waits only about 2 ms, which gives the
            // network time without a busy loop.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed assertion leaves only this helper, not the test that called it. That is why the
        // tests go on to assert that an answer is there.
        ASSERT_EQ(Http::Pending(), 0);
    }
    std::optional<HttpResponse> Fetch(engine::HttpRequest request) {
        // Stays empty until the callback runs, which tells a missing answer from one that reports
        // a failure.
        std::optional<HttpResponse> answer;
        Http::Send(engine::World::Main().Create("caller"), std::move(request),
                   [&](const HttpResponse& r) { answer = r; });
        RunUntilAnswered();
        return answer;
    }
    test_support::LocalServer server = Answers();
};

TEST_F(HttpTest, AnswersAreSortedIntoSuccessProtocolErrorAndConnectionError) {
    struct Case {
        std::string url;
        HttpResult result;
        long status;
        std::string body;
    };
    const std::vector<Case> cases = {
        {server.Url("/generate_204"), HttpResult::Success, 204, ""},
        {server.Url("/ncsi.txt"), HttpResult::Success, 200, "Microsoft NCSI\n"},
        {server.Url("/moved"), HttpResult::Success, 200, "Microsoft NCSI\n"},
        {server.Url("/nothing-here"), HttpResult::ProtocolError, 404, ""},
        {server.Url("/broken"), HttpResult::ProtocolError, 500, "oops"},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", HttpResult::ConnectionError, 0, ""},
        {"https://127.0.0.1:" + server.Url("/ncsi.txt").substr(17), HttpResult::ConnectionError, 0, ""},
        {"file:///etc/hostname", HttpResult::ConnectionError, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto answer = Fetch({.url = c.url});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->result, c.result);
        EXPECT_EQ(answer->status, c.status);
        // Only the start of the body has to match: if it does, the expected text is compared with
        // itself, otherwise the whole body is shown. An empty expectation accepts whatever body
        // comes with the status.
        EXPECT_EQ(answer->body.find(c.body) == 0 ? c.body : answer->body, c.body);
        // The error text is filled for protocol errors as well, and empty only on success.
        EXPECT_EQ(answer->error.empty(), c.result == HttpResult::Success) << answer->error;
    }
}

TEST_F(HttpTest, AServerWhoseCertificateNobodyVouchesForIsRefused) {
    test_support::TempFolder folder;
    WriteSelfSigned((folder / "cert.pem").string(), (folder / "key.pem").string());
    httplib::SSLServer tls((folder / "cert.pem").c_str(), (folder / "key.pem").c_str());
    ASSERT_TRUE(tls.is_valid());
    bool served = false;
    tls.Get("/generate_204", [&](const httplib::Request&, httplib::Response& r) {
        served = true;
        r.status = 204;
    });
    // The port is taken before the thread starts, so it is known when the address is put together.
    int port = tls.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { tls.listen_after_bind(); });
    auto answer = Fetch({.url = "https://127.0.0.1:" + std::to_string(port) + "/generate_204"});
    // Stopping makes the listening call return so the thread can be joined. Both come before the
    // assertions, because a failed one leaves the test and destroying an unjoined thread ends the
    // program. After the join the flag can be read without a race.
    tls.stop();
    thread.join();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, HttpResult::ConnectionError);
    EXPECT_FALSE(served) << "no request may pass an unverified connection";
}

TEST_F(HttpTest, ASlowServerIsAConnectionErrorAtTheTimeOut) {
    auto started = std::chrono::steady_clock::now();
    auto answer = Fetch({.url = server.Url("/slow"), .timeoutSeconds = 0.3f});
    Seconds took = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, HttpResult::ConnectionError);
    EXPECT_EQ(answer->status, 0);
    // The server sleeps a full second, so less than 0.9 s shows that the time-out ended the wait
    // and not the late answer.
    EXPECT_LT(took.count(), 0.9);
}

TEST_F(HttpTest, AnswersArriveOnTheMainThreadDuringAFrame) {
    std::thread::id heard;
    bool inFrame = false;
    int hook = engine::World::Main().AddHook(engine::Phase::Update, 0, [&] { inFrame = true; });
    auto& caller = engine::World::Main().Create("caller");
    Http::Get(caller, server.Url("/ncsi.txt"), [&](const HttpResponse&) { heard = std::this_thread::get_id(); });
    // Leaves time for the answer to come in while no frame runs. A default thread id means that no
    // callback has been heard.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(heard, std::thread::id()) << "nothing is delivered outside a frame";
    RunUntilAnswered();
    engine::World::Main().RemoveHook(hook);
    EXPECT_TRUE(inFrame);
    EXPECT_EQ(heard, std::this_thread::get_id());
}

TEST_F(HttpTest, TheAnswerIsDroppedOnceItsOwnerIsDestroyed) {
    int heard = 0;
    auto& gone = engine::World::Main().Create("closed popup");
    auto& kept = engine::World::Main().Create("open popup");
    // The two callbacks add 1 and 10, so the sum tells who heard: 10 is the kept one alone, 11
    // would be both.
    Http::Get(gone, server.Url("/ncsi.txt"), [&](const HttpResponse&) { heard += 1; });
    Http::Get(kept, server.Url("/ncsi.txt"), [&](const HttpResponse&) { heard += 10; });
    // Closed at once: a destruction left to the frame's end may still hear an answer that comes in that frame.
    gone.DestroyImmediate();
    RunUntilAnswered();
    EXPECT_EQ(heard, 10);
}

TEST_F(HttpTest, PostSendsItsBodyAndTypeAndQueriesAreEscaped) {
    engine::HttpRequest post{.url = server.Url("/echo"), .method = "POST", .body = "{\"score\":7}"};
    post.headers.push_back("Content-Type: application/json");
    auto answer = Fetch(post);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "application/json|{\"score\":7}");
    // A space becomes %20 and not a plus, the slash is escaped too, and é goes out as its two
    // UTF-8 bytes.
    EXPECT_EQ(Http::Escape("New content & more/é"), "New%20content%20%26%20more%2F%C3%A9");
}

} // namespace
