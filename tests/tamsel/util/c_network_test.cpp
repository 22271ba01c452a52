/*
 * Checks how connectivity probes turn an HTTP answer, a timeout or a missing address into a
 * network status. The fixture runs a local server and saves the shared settings; the tests point
 * an address at one of its paths, start a check and then run frames until the callback has stored
 * its answer. Answers do not arrive inside the starting call, so a test that runs no frames would
 * see nothing. Vectors captured by the callbacks live in the test body and have to outlast the
 * wait.
 */
#include "platform/services/later.h"
#include "platform/services/service_settings.h"
#include "support/local_server.h"
#include "tamsel/fixture.h"
#include "tamsel/util/c_network.h"

#include <chrono>
#include <httplib.h>
#include <thread>

namespace {

namespace Net = Tamsel::C::Network;
using Net::ENetworkStatus;

/// A server on 127.0.0.1 standing in for the connectivity endpoints and for a login page.
test_support::LocalServer Endpoints() {
    return test_support::LocalServer([](httplib::Server& server) {
        server.Get("/generate_204", [](const httplib::Request&, httplib::Response& r) { r.status = 204; });
        server.Get("/portal", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("<html>Please log in</html>", "text/html");
        });
        // The newline after the text shows that a probe for this text accepts a body that is not
        // exactly equal to it.
        server.Get("/ncsi.txt", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("Microsoft NCSI\n", "text/plain");
        });
        // The expected page sits inside another element. Check_ResponseContain takes that for a
        // login page, while Check_ResponseContainContent looks for a fragment and accepts it.
        server.Get("/wrapped", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("<div><HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML></div>",
                          "text/html");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
        // The delay is longer than the 0.3 second timeout used below but well within the five
        // seconds that Await allows, so an answer that should have been silenced would still be
        // noticed.
        server.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            r.status = 204;
        });
    });
}

class NetworkCheck : public tamsel_test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // A full copy, taken after the base set-up, because tests change the settings through the
        // reference that CurrentSettings returns.
        saved = Net::CurrentSettings();
    }
    void TearDown() override {
        // Settings go back before the base class takes its own state down, the reverse of the
        // set-up order.
        Net::CurrentSettings() = saved;
        FrameworkTest::TearDown();
    }
    // Runs frames until the answers arrive or a few seconds pass.
    void Await(const std::vector<ENetworkStatus>& answers, std::size_t count) {
        // The list is watched by reference while callbacks append to it. Running out of time is no
        // failure here; the comparison after the call reports it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (answers.size() < count && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // As a member the server is up before SetUp and stays up until after TearDown, so requests
    // still under way keep their target.
    test_support::LocalServer endpoints = Endpoints();
    Net::Settings saved;
};

TEST_F(NetworkCheck, ProbesJudgeTheAnswer) {
    // A page with the wrong status, 200 instead of 204, means a login page, while a 404 counts the
    // same as a refused connection. The empty last argument is the callback, which the loop below
    // fills in.
    const struct {
        Net::Probe probe;
        ENetworkStatus expected;
    } cases[] = {
        {Net::Check_HttpStatusCode(endpoints.Url("/generate_204"), 204, {}), ENetworkStatus::Connected},
        {Net::Check_HttpStatusCode(endpoints.Url("/portal"), 204, {}), ENetworkStatus::WalledGarden},
        {Net::Check_HttpStatusCode(endpoints.Url("/missing"), 204, {}), ENetworkStatus::NoDnsConnection},
        {Net::Check_ResponseContain(endpoints.Url("/ncsi.txt"), "Microsoft NCSI", {}), ENetworkStatus::Connected},
        {Net::Check_ResponseContain(endpoints.Url("/wrapped"),
                                    "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>", {}),
         ENetworkStatus::WalledGarden},
        {Net::Check_ResponseContainContent(endpoints.Url("/wrapped"), "<BODY>Success</BODY>", {}),
         ENetworkStatus::Connected},
        {Net::Check_HttpStatusCode("http://127.0.0.1:1/generate_204", 204, {}), ENetworkStatus::NoDnsConnection},
    };
    std::vector<ENetworkStatus> answers;
    std::vector<ENetworkStatus> expected;
    for (const auto& c : cases) {
        Net::Probe p = c.probe;
        // The callback remembers its slot by index, so probes may finish in any order. A pointer
        // into the list would dangle as soon as a later push_back moved it.
        const std::size_t at = expected.size();
        expected.push_back(c.expected);
        // The placeholder is stored before the probe starts, so the callback has a slot to write
        // to and the wait can count what is open.
        answers.push_back(ENetworkStatus::PendingCheck);
        p.onComplete = [&answers, at](ENetworkStatus s) { answers[at] = s; };
        Net::Run(p, "test");
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Await would return at once here, because the list already has its full length.
    while (std::count(answers.begin(), answers.end(), ENetworkStatus::PendingCheck) > 0 &&
           std::chrono::steady_clock::now() < until)
        Frames(1);
    EXPECT_EQ(answers, expected);
}

TEST_F(NetworkCheck, CheckConnectionAnswersOnceAndStopSilencesIt) {
    Net::CurrentSettings().androidAddress = endpoints.Url("/generate_204");
    std::vector<ENetworkStatus> answers;
    Net::CheckConnection([&](ENetworkStatus s) { answers.push_back(s); });
    Await(answers, 1);
    // Extra frames give a second, unwanted answer the chance to show up.
    Frames(5);
    EXPECT_EQ(answers, (std::vector<ENetworkStatus>{ENetworkStatus::Connected}));

    Net::CurrentSettings().androidAddress = endpoints.Url("/slow");
    Net::CheckConnection([&](ENetworkStatus s) { answers.push_back(s); });
    Net::StopCheckConnection();
    // With nothing more to come, this waits the full five seconds, well past the slow reply.
    Await(answers, 2);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(NetworkCheck, WithoutAnAddressTheAnswerIsLocalAndOfflineNothingIsSent) {
    struct Case {
        bool offline;
        std::string address;
        ENetworkStatus status;
    };
    // With no address the offline switch alone decides. The last row uses an address that would
    // answer 204, so its failure status shows that being offline wins over a reachable server.
    for (const auto& [offline, address, status] : std::vector<Case>{
             {false, "", ENetworkStatus::Connected},
             {true, "", ENetworkStatus::NoDnsConnection},
             {true, endpoints.Url("/generate_204"), ENetworkStatus::NoDnsConnection},
         }) {
        platform::ServiceSettings settings;
        settings.offline = offline;
        settings.latency = 0;
        platform::Services::Use(settings);
        Net::CurrentSettings().androidAddress = address;
        std::vector<ENetworkStatus> answers;
        Net::CheckConnection([&](ENetworkStatus s) { answers.push_back(s); });
        EXPECT_TRUE(answers.empty()) << "never inside the call";
        Frames(2);
        EXPECT_EQ(answers, std::vector<ENetworkStatus>{status}) << "offline " << offline << ", " << address;
    }
    // The services are shared too, and the fixture puts back only the network settings.
    platform::Services::Reset();
}

TEST_F(NetworkCheck, ASlowProbeTimesOut) {
    Net::CurrentSettings().androidAddress = endpoints.Url("/slow");
    Net::CurrentSettings().timeoutSeconds = 0.3f;
    std::vector<ENetworkStatus> answers;
    Net::CheckConnection([&](ENetworkStatus s) { answers.push_back(s); });
    Await(answers, 1);
    EXPECT_EQ(answers, (std::vector<ENetworkStatus>{ENetworkStatus::NoDnsConnection}));
}

} // namespace
