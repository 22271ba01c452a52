// The desktop's stand-in for the platform's game-services sign-in.
#include "engine/fixture.h"
#include "platform/backend/games_sign_in.h"

#include <deque>

namespace {

using namespace platform::backend;

// The account dialog is replaced by a script: each time it would open, it notes the problem text
// it was given in `problems` and answers with the next entry of `choices`.
class GamesSignInTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HandlerOptions options;
        options.passwordIterations = 1000;
        // The helpers below work through Client::Instance(), so a client must be installed before
        // any of them runs.
        Client::Install(std::make_unique<Client>(MakeEmbeddedTransport(":memory:", options)));
        GamesSignIn::SetDialog([this](const std::string& problem, auto answer) {
            problems.push_back(problem);
            // With the script used up the answer is nullopt, which counts as cancelling. The entry
            // is removed before `answer` is called, since a refused choice brings the dialog back
            // and it must then find the next one.
            auto choice = choices.empty() ? std::nullopt : choices.front();
            if (!choices.empty()) choices.pop_front();
            answer(choice);
        });
    }
    void TearDown() override {
        // Settle needs the installed client, so it comes before Shutdown. The dialog callback
        // holds `this` and is cleared before the fixture goes away.
        Settle();
        GamesSignIn::SignOut();
        GamesSignIn::SetDialog({});
        Client::Shutdown();
        EngineTest::TearDown();
    }
    static void Settle() {
        auto& client = Client::Instance();
        while (client.Pending() > 0) {
            client.WaitIdle();
            client.Pump();
        }
    }
    GamesSignIn::Status SignIn() {
        // Starts as Failed, so an answer that never comes cannot pass for a success.
        GamesSignIn::Status status = GamesSignIn::Status::Failed;
        GamesSignIn::ManuallyAuthenticate([&](GamesSignIn::Status s) { status = s; });
        Settle();
        return status;
    }
    std::string Code() {
        std::string code;
        GamesSignIn::RequestServerSideAccess(true, [&](std::string c) { code = std::move(c); });
        Settle();
        return code;
    }
    // Logs in on a new Session each time, which keeps the main session out of it. A refusal leaves
    // `ok` false.
    bool Redeems(const std::string& code) {
        bool ok = false;
        Client::Instance().Call(std::make_shared<Session>(), "LoginWithGooglePlayGamesServices",
                                {{"ServerAuthCode", code}, {"CreateAccount", true}}, [&](const Json&) { ok = true; },
                                {});
        Settle();
        return ok;
    }
    std::deque<std::optional<GamesSignIn::Choice>> choices;
    std::vector<std::string> problems;
};

TEST_F(GamesSignInTest, CancellingTheDialogSignsNobodyInAndGivesNoCode) {
    GamesSignIn::Status silent = GamesSignIn::Status::Success;
    // Checked without Settle in between, so the silent attempt has to answer at once.
    GamesSignIn::Authenticate([&](GamesSignIn::Status s) { silent = s; });
    EXPECT_EQ(silent, GamesSignIn::Status::Failed);
    EXPECT_EQ(SignIn(), GamesSignIn::Status::Canceled);
    EXPECT_EQ(Code(), "");
}

TEST_F(GamesSignInTest, ARefusedChoiceBringsTheDialogBackAndACodeServesOnce) {
    choices = {GamesSignIn::Choice{"Ida", "secret1", true}};
    ASSERT_EQ(SignIn(), GamesSignIn::Status::Success);
    GamesSignIn::SignOut();
    // Another player who knows only the name.
    choices = {GamesSignIn::Choice{"Ida", "guess", false}, GamesSignIn::Choice{"Ida", "secret1", true}, std::nullopt};
    EXPECT_EQ(SignIn(), GamesSignIn::Status::Canceled);
    // One opening for the first sign-in, then three for the second: a fresh one, one after the
    // wrong password, and one after trying to create a name that exists. The nullopt answers the
    // last.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[1], "");
    EXPECT_FALSE(problems[2].empty()) << "the wrong password is told";
    EXPECT_FALSE(problems[3].empty()) << "the taken name is told";
    EXPECT_EQ(Code(), "");

    // The account was created as "Ida", so this also shows that the case of the name does not
    // matter.
    choices = {GamesSignIn::Choice{"ida", "secret1", false}};
    ASSERT_EQ(SignIn(), GamesSignIn::Status::Success);
    const std::string code = Code();
    ASSERT_FALSE(code.empty());
    EXPECT_TRUE(Redeems(code));
    EXPECT_FALSE(Redeems(code)) << "a code is single-use";
    // The script is empty by now, so a dialog would be cancelled and no code would come.
    EXPECT_TRUE(Redeems(Code())) << "the run's account gets fresh codes without the dialog";
}

} // namespace
