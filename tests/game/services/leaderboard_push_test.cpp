// The level reached goes to the leaderboard as a level starts, once the account is signed in and named.
#include "game/services/backend/playfab.h"
#include "game/services/services_fixture.h"
#include "game/state/data.h"
#include "platform/backend/client.h"
#include "tamsel/backend/auth_service.h"

namespace game {
namespace {

using namespace Tamsel::GameService;
using platform::backend::Client;

class LeaderboardPushTest : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Installed before a test signs in, so that login, post and query all go through this one
        // client and its in-memory backend.
        Client::Install(std::make_unique<Client>(platform::backend::MakeEmbeddedTransport(":memory:")));
    }
    void TearDown() override {
        // Outstanding answers are delivered while the client and the signed-in account still
        // exist; only then are both taken down, ahead of the base fixture.
        Settle();
        AuthService::Instance().Reset();
        Client::Shutdown();
        ServicesTest::TearDown();
    }
    // Waits for requests to finish, then hands their answers over. It loops because a callback run
    // by Pump may send another request, which a single pass would leave pending.
    static void Settle() {
        auto& client = Client::Instance();
        while (client.Pending() > 0) {
            client.WaitIdle();
            client.Pump();
        }
    }
    // The callback writes into a local by reference, so Settle has to run before the return, while
    // that local is still alive.
    static LeaderboardResult Board() {
        LeaderboardResult page;
        Playfab::GetLeaderboard("RANK_LEVEL", 0, [&](const LeaderboardResult& r) { page = r; }, {});
        Settle();
        return page;
    }
    // Returns void because ASSERT_TRUE needs it. The login is settled before the name is set, so
    // both kinds of account sign in the same way and differ just in the setup flag and the stored
    // name.
    void SignIn(bool named) {
        AuthService::Instance().LoginWithCustomId({});
        Settle();
        ASSERT_TRUE(AuthService::Instance().isLoggedIn);
        AuthService::SetIsCompleteSetupName(named);
        Data::SetPlayerName(named ? "Mia" : "");
    }
};

TEST_F(LeaderboardPushTest, ANamedAccountPostsItsLevelAsTheLevelStarts) {
    SignIn(true);
    Open(3);
    Flow().PlayCurrentLevel();
    // Lets the post land before Board sends its query, so the page read back already holds it.
    Settle();
    const LeaderboardResult page = Board();
    ASSERT_EQ(page.Leaderboard.size(), 1u);
    EXPECT_EQ(page.Leaderboard[0].StatValue, 3);
}

// The login succeeds here, so the missing name alone must hold the post back.
TEST_F(LeaderboardPushTest, AnAccountWithoutItsNamePostsNothing) {
    SignIn(false);
    Open(3);
    Flow().PlayCurrentLevel();
    Settle();
    EXPECT_TRUE(Board().Leaderboard.empty());
}

} // namespace
} // namespace game
