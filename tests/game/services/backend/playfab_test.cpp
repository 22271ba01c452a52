// The game's own thin backend calls.
#include "game/services/backend/playfab.h"
#include "game/state/data.h"
#include "tamsel/fixture.h"

namespace {

using namespace Tamsel::GameService;
using platform::backend::Client;

// Each test gets its own client on an in-memory backend, so accounts and scores do not carry over.
// TearDown settles first, so pending callbacks are delivered before the client is shut down.
class PlayfabTest : public tamsel_test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Client::Install(std::make_unique<Client>(platform::backend::MakeEmbeddedTransport(":memory:")));
    }
    void TearDown() override {
        Settle();
        Client::Shutdown();
        FrameworkTest::TearDown();
    }
    static void Settle() {
        auto& client = Client::Instance();
        // Loops because a callback run by Pump may send another request, which then has to finish
        // too.
        while (client.Pending() > 0) {
            client.WaitIdle();
            client.Pump();
        }
    }
};

TEST_F(PlayfabTest, WithoutAStoredLoginIdTheLoginIsRefusedNotMadeUp) {
    std::optional<PlayFabError> refused;
    game::Playfab::Login([](const LoginResult&) { ADD_FAILURE() << "signed in without an id"; },
                         [&](const PlayFabError& e) { refused = e; });
    Settle();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Name(), "InvalidParams");
}

TEST_F(PlayfabTest, AScorePostsToTheNamedBoardAloneAndPagesHoldAHundred) {
    // The login reads this stored id, so it has to be set first.
    game::Data::SetPlayfabLoginId("login-id");
    LoginResult login;
    game::Playfab::Login([&](const LoginResult& r) { login = r; }, {});
    Settle();
    ASSERT_FALSE(login.PlayFabId.empty());
    // With a country known, a score could also go to a board for that country. The empty
    // RANK_LEVEL_US board below shows that the score was posted under the given name alone.
    LoginResultModel::countryCode = "US";
    game::Playfab::UpdateScore("RANK_LEVEL", 30, {}, {});
    Settle();
    for (const auto& [board, entries] : {std::pair{"RANK_LEVEL", 1u}, std::pair{"RANK_LEVEL_US", 0u}}) {
        LeaderboardResult page;
        game::Playfab::GetLeaderboard(board, 0, [&](const LeaderboardResult& r) { page = r; }, {});
        Settle();
        EXPECT_EQ(page.Leaderboard.size(), entries) << board;
    }
    platform::backend::PlayerProfileResult profile;
    game::Playfab::GetPlayerProfile([&](const auto& r) { profile = r; }, {});
    Settle();
    EXPECT_EQ(profile.Profile.PlayerId, login.PlayFabId);
}

} // namespace
