// The account service against a real backend handler in memory.
#include "platform/backend/client.h"
#include "tamsel/backend/auth_service.h"
#include "tamsel/fixture.h"

#include <regex>

namespace {

using namespace Tamsel::GameService;
using platform::backend::Client;
using platform::backend::ErrorCode;

// Gives each test a new in-memory backend behind the shared client. Requests are answered only
// when Settle pumps the client, so a test can look at the state between sending and answer. The
// service, its settings and its events are static, which is why teardown has to clear them one by
// one.
class AuthServiceTest : public tamsel_test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        platform::backend::HandlerOptions options;
        options.passwordIterations = 1000;
        Client::Install(std::make_unique<Client>(platform::backend::MakeEmbeddedTransport(":memory:", options)));
        // The login model is static and the statistics test changes its country code, so it is
        // filled again for every test.
        LoginResultModel::Init("", "", "US", false);
    }
    void TearDown() override {
        // Outstanding answers are delivered first, while the client they belong to is still
        // installed.
        Settle();
        // Listeners capture locals of the test that added them, so none may stay on these static
        // events for the next test.
        for (auto* event : {&AuthService::OnLoginError, &AuthService::OnUpdateUserTitleDisplayNameError,
                            &AuthService::OnUpdatePlayerStatisticsError})
            event->Clear();
        AuthService::OnLoginSuccess.Clear();
        AuthService::OnDisplayAuthentication.Clear();
        AuthService::OnUpdatePlayerStatisticsSuccess.Clear();
        AuthService::OnUpdateUserTitleDisplayNameSuccess.Clear();
        AuthService::ResetForTests();
        ServiceSettings::ResetForTests();
        Client::Shutdown();
        FrameworkTest::TearDown();
    }
    /// Delivers every answer, also those of requests that callbacks send.
    static void Settle() {
        auto& client = Client::Instance();
        // Pump runs the callbacks, and these may raise the pending count again, so one pass would
        // not be enough.
        while (client.Pending() > 0) {
            client.WaitIdle();
            client.Pump();
        }
    }
    /// Signs in silently as the player whose custom id is stored now.
    static LoginResult SignIn() {
        LoginResult answer;
        AuthService::Instance().SilentlyAuthenticate([&](const LoginResult* result) {
            // A failed assertion leaves only this lambda. SignIn would then go on and return a
            // default-constructed result.
            ASSERT_NE(result, nullptr);
            answer = *result;
        });
        // The callback writes to the local answer, so it has to run before the function returns.
        Settle();
        return answer;
    }
    /// Another player on the same backend: their own id, then back to this player's.
    static std::string OtherPlayer(const std::string& customId, const std::function<void()>& asThem) {
        // Reading the id also creates and stores one if there is none yet, so there is always an
        // identity to come back to.
        const std::string mine = AuthService::CustomId();
        AuthService::SetCustomId(customId);
        const auto them = SignIn();
        asThem();
        // Their requests must be answered before the stored id changes and the next sign-in
        // replaces their session.
        Settle();
        AuthService::SetCustomId(mine);
        SignIn();
        return them.PlayFabId;
    }
};

TEST_F(AuthServiceTest, TheCustomIdIsARandomGuidMadeOnceAndKept) {
    EXPECT_FALSE(Tamsel::Storage::HasKey(AuthService::kCustomIdKey));
    const std::string id = AuthService::CustomId();
    // The fixed 4 and the [89ab] are the version and variant digits of a random (version 4) UUID.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(AuthService::CustomId(), id);
    EXPECT_EQ(Tamsel::Storage::GetString(AuthService::kCustomIdKey), id);
}

TEST_F(AuthServiceTest, SilentLoginCreatesTheAccountOnceAndReportsThroughTheEvent) {
    std::vector<LoginResult> answers;
    auto listener = Tamsel::MakeAction<const LoginResult&>([&](const LoginResult& r) { answers.push_back(r); });
    AuthService::OnLoginSuccess.Add(listener);
    AuthService::Instance().Authenticate(EAuthType::Silent);
    Settle();
    // Called without a kind, it still logs in to the same account, which the second answer reports
    // as not newly created.
    AuthService::Instance().Authenticate();
    Settle();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].NewlyCreated);
    EXPECT_FALSE(answers[1].NewlyCreated);
    EXPECT_EQ(answers[0].PlayFabId, answers[1].PlayFabId);
    EXPECT_EQ(AuthService::PlayFabId, answers[1].PlayFabId);
    EXPECT_TRUE(AuthService::Instance().isLoggedIn);
    EXPECT_EQ(Tamsel::Storage::GetInt(AuthService::kAuthTypeKey), 1);
}

TEST_F(AuthServiceTest, KindsWithoutALoginSendNothing) {
    for (auto kind : {EAuthType::UsernameAndPassword, EAuthType::Facebook, EAuthType::Google, EAuthType::Apple}) {
        AuthService::Instance().Authenticate(kind);
        // Checked without Settle, because a request that had been sent would already count as
        // pending.
        EXPECT_EQ(Client::Instance().Pending(), 0);
        EXPECT_FALSE(AuthService::Instance().isRequestCompleted);
    }
}

TEST_F(AuthServiceTest, TheLoginAnswerCarriesTheProfileAndThePublicRecordAskedFor) {
    // Must be set before EnsureInternalConfigKey, which leaves the key list empty while there are
    // no parameters.
    ServiceSettings::Instance().hasInfoRequestParams = true;
    ServiceSettings::Instance().infoRequestParams = {true, true, true, true, true, {}};
    ServiceSettings::Instance().EnsureInternalConfigKey();
    // Taken over only after the key was added, so that the login asks for the public record.
    AuthService::Instance().infoRequestParams = ServiceSettings::InfoRequestParams();
    // The first login creates the account that the record is written to; only the second one can
    // bring the record back.
    SignIn();
    AuthService::UpdateUserData(InternalConfig::kKey, InternalConfig("FR", "", "", "", "", ""),
                                UserDataPermission::Public, {}, {});
    const auto answer = SignIn();
    ASSERT_TRUE(answer.Profile);
    EXPECT_EQ(answer.Profile->PlayerId, answer.PlayFabId);
    ASSERT_TRUE(answer.UserData.contains(InternalConfig::kKey));
    // Empty strings are stored as "" and not as null, which is what fields without a value become.
    EXPECT_EQ(answer.UserData.at(InternalConfig::kKey).Value,
              R"({"countryCode":"FR","field1":"","field2":"","field3":"","field4":"","field5":""})");
}

// One call writes two boards: the plain name and the name with an underscore and the country code,
// so RANK_LEVEL with VN also fills RANK_LEVEL_VN. The success event still comes once.
TEST_F(AuthServiceTest, StatisticsGoToTheWorldAndTheCountryBoard) {
    SignIn();
    LoginResultModel::countryCode = "VN";
    int posted = 0;
    auto onPosted = Tamsel::MakeAction([&] { ++posted; });
    AuthService::OnUpdatePlayerStatisticsSuccess.Add(onPosted);
    AuthService::UpdatePlayerStatistics("RANK_LEVEL", 12);
    Settle();
    EXPECT_EQ(posted, 1);
    for (const char* board : {"RANK_LEVEL", "RANK_LEVEL_VN"}) {
        LeaderboardResult page;
        AuthService::RequestLeaderboard(board, [&](const LeaderboardResult& r) { page = r; }, {});
        Settle();
        ASSERT_EQ(page.Leaderboard.size(), 1u) << board;
        EXPECT_EQ(page.Leaderboard[0].StatValue, 12);
        EXPECT_EQ(page.Leaderboard[0].PlayFabId, AuthService::PlayFabId);
    }
    LeaderboardResult own;
    AuthService::GetStatistic(AuthService::PlayFabId, "RANK_LEVEL", [&](const LeaderboardResult& r) { own = r; }, {});
    Settle();
    ASSERT_EQ(own.Leaderboard.size(), 1u);
    // Positions count from zero, so the only player on the board stands at 0.
    EXPECT_EQ(own.Leaderboard[0].Position, 0);
}

// Covers five outcomes of reading another player's record. A good record gives a value and one
// result call; damaged, mistyped or absent records give neither a value nor an error call; an
// unknown player gives the error call. In all five the read must be done after Settle.
TEST_F(AuthServiceTest, AnotherPlayersRecordReadsAsAValueOrAsNoneButTheReadAlwaysEnds) {
    SignIn();
    const std::string good = OtherPlayer("good", [] {
        AuthService::UpdateUserData(InternalConfig::kKey, InternalConfig("DE", "a", "b", "c", "d", "e"),
                                    UserDataPermission::Public, {}, {});
    });
    const std::string broken = OtherPlayer("broken", [] {
        // WriteEntries stores the text as given, which lets the test save JSON that lacks its
        // closing brace.
        AuthService::WriteEntries({{InternalConfig::kKey, "{\"countryCode\": 17"}}, UserDataPermission::Public, {}, {},
                                  nullptr);
    });
    const std::string wrongKind = OtherPlayer("wrong", [] {
        // This one is valid JSON, but the country code is an array where a string is expected.
        AuthService::WriteEntries({{InternalConfig::kKey, R"({"countryCode":["US"]})"}}, UserDataPermission::Public, {},
                                  {}, nullptr);
    });
    const std::string without = OtherPlayer("without", [] {});

    // What one read should give: no country means no value and no result call, and errorCalled
    // tells whether an AccountNotFound error is expected.
    struct Case {
        std::string player;
        std::optional<std::string> country;
        bool errorCalled;
    };
    const Case cases[] = {{good, "DE", false},
                          {broken, std::nullopt, false},
                          {wrongKind, std::nullopt, false},
                          {without, std::nullopt, false},
                          {"NOSUCHPLAYER", std::nullopt, true}};
    for (const auto& c : cases) {
        int results = 0;
        bool errorCalled = false;
        // The error callback stores whether the code is AccountNotFound, so another kind of error
        // would leave the flag false and fail the last case.
        auto read = AuthService::GetUserData<InternalConfig>(
            c.player, InternalConfig::kKey, [&](const InternalConfig&) { ++results; },
            [&](const PlayFabError& e) { errorCalled = e.Is(ErrorCode::AccountNotFound); });
        EXPECT_FALSE(read.Done());
        Settle();
        EXPECT_TRUE(read.Done()) << c.player;
        // A read without a value and a value without a country both turn into nullopt here; the
        // count of result calls below tells them apart.
        EXPECT_EQ(read.Value() ? read.Value()->countryCode : std::nullopt, c.country) << c.player;
        EXPECT_EQ(results, c.country ? 1 : 0) << c.player;
        EXPECT_EQ(errorCalled, c.errorCalled) << c.player;
    }
}

TEST_F(AuthServiceTest, AFailedLoginWithNobodyListeningIsLoggedAndLeavesTheServiceSignedOut) {
    // Swaps the in-memory backend for an HTTP transport to a local port where no server is
    // expected, so the login fails in transport.
    Client::Install(std::make_unique<Client>(platform::backend::MakeHttpTransport("127.0.0.1", 1, 1)));
    // Covers the first login only, which fails with nobody listening. The second failure goes to a
    // listener and adds no expected error.
    expectedErrors = 1;
    AuthService::Instance().Authenticate(EAuthType::Silent);
    Settle();
    EXPECT_FALSE(AuthService::Instance().isLoggedIn);
    // Completed means that the request has ended, not that it succeeded.
    EXPECT_TRUE(AuthService::Instance().isRequestCompleted);

    PlayFabError seen;
    auto listener = Tamsel::MakeAction<const PlayFabError&>([&](const PlayFabError& e) { seen = e; });
    AuthService::OnLoginError.Add(listener);
    AuthService::Instance().Authenticate();
    Settle();
    EXPECT_EQ(seen.Name(), "ServiceUnavailable");
}

TEST_F(AuthServiceTest, TheDisplayNameAnswerAndItsRefusal) {
    SignIn();
    // Runs before the listeners are added, so the other player's success does not reach the local
    // "stored".
    OtherPlayer("taken", [] { AuthService::UpdateUserTitleDisplayName("Lena"); });
    std::string stored;
    int refusal = 0;
    auto ok = Tamsel::MakeAction<const DisplayNameResult&>([&](const DisplayNameResult& r) { stored = r.DisplayName; });
    auto fail = Tamsel::MakeAction<const PlayFabError&>([&](const PlayFabError& e) { refusal = e.code; });
    AuthService::OnUpdateUserTitleDisplayNameSuccess.Add(ok);
    AuthService::OnUpdateUserTitleDisplayNameError.Add(fail);
    // Differs from the taken name only in case and is still refused, with code 1058.
    AuthService::UpdateUserTitleDisplayName("lena");
    Settle();
    EXPECT_EQ(refusal, 1058);
    AuthService::UpdateUserTitleDisplayName("Mara");
    Settle();
    EXPECT_EQ(stored, "Mara");
}

// Runs without the fixture, so it has to reset the shared settings itself, before and after.
TEST(ServiceSettingsTest, TheGamesSettingsAskForTheProfileAndThePublicRecord) {
    ServiceSettings::ResetForTests();
    const auto params = ServiceSettings::InfoRequestParams();
    ASSERT_TRUE(params);
    EXPECT_TRUE(params->GetPlayerProfile && params->ShowLocations && params->ShowLinkedAccounts && params->GetUserData);
    // Exactly one occurrence: the key must be present but not repeated.
    EXPECT_EQ(std::count(params->UserDataKeys.begin(), params->UserDataKeys.end(), InternalConfig::kKey), 1);
    ServiceSettings::ResetForTests();
}

TEST(ServiceSettingsTest, ThePublicRecordIsOneObjectRefilledForEachCountry) {
    ServiceSettings::ResetForTests();
    auto& first = ServiceSettings::Get("FR");
    // Fields without a registered source are written as null. The ordered JSON type keeps the
    // members in insertion order, so the text can be compared whole.
    EXPECT_EQ(nlohmann::ordered_json(first).dump(),
              R"({"countryCode":"FR","field1":null,"field2":null,"field3":null,"field4":null,"field5":null})");
    // Sources go by position: two empty ones followed by a function fill field3 only. The next
    // call sets field1 and leaves field3 as it was.
    ServiceSettings::Register({}, {}, [] { return std::string("third"); });
    ServiceSettings::Register([] { return std::string("first"); });
    auto& second = ServiceSettings::Get("DE");
    // Both references name the same object, so the data read through the first one is now that of
    // DE.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.countryCode, "DE");
    EXPECT_EQ(second.field1, "first");
    EXPECT_EQ(second.field2, std::nullopt);
    EXPECT_EQ(second.field3, "third");

    ServiceSettings settings;
    settings.EnsureInternalConfigKey();
    EXPECT_TRUE(settings.infoRequestParams.UserDataKeys.empty()) << "no parameters stay none";
    settings.hasInfoRequestParams = true;
    // Called twice to show that the key is not added again when it is already there.
    settings.EnsureInternalConfigKey();
    settings.EnsureInternalConfigKey();
    EXPECT_EQ(settings.infoRequestParams.UserDataKeys, std::vector<std::string>{InternalConfig::kKey});
    ServiceSettings::ResetForTests();
}

} // namespace
