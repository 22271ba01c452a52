// The backend handler as an attacker meets it: tickets, ownership, bounds, malformed input and secrets.
#include "engine/fixture.h"
#include "engine/support/temp_folder.h"
#include "platform/backend/handler.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace {

using platform::backend::ErrorCode;
using platform::backend::Handler;
using platform::backend::HandlerOptions;
using Json = nlohmann::json;

// Every test gets its own in-memory store and moves the handler's time by changing `now`.
class BackendHandlerTest : public test::EngineTest {
protected:
    BackendHandlerTest() : handler(":memory:", Options()) {}

    HandlerOptions Options() {
        HandlerOptions options;
        options.passwordIterations = 1000; // the stretching itself is checked below; tests need not wait for it
        // Captures `this` and not the value, so a later change to `now` reaches the handler.
        options.clock = [this] { return now; };
        return options;
    }

    // The default empty ticket stands for a caller who is not signed in.
    Json Call(const std::string& request, const Json& body, const std::string& ticket = "") {
        return Raw(request, body.dump(), ticket);
    }
    // Takes the body as text, so a test can send what is not JSON at all. It also checks, for each
    // answer of each test, that the code in the body matches the reply's status.
    Json Raw(const std::string& request, const std::string& body, const std::string& ticket = "") {
        const auto reply = handler.Handle(request, body, ticket);
        Json answer = Json::parse(reply.body);
        EXPECT_EQ(answer["code"], reply.status);
        return answer;
    }
    // Gives 0 when the answer has no errorCode, as a success does.
    static int Code(const Json& answer) { return answer.value("errorCode", 0); }
    static bool Ok(const Json& answer) { return answer["code"] == 200; }

    /// Signs a new player in by custom id and returns the ticket (and the id through `player`).
    std::string Player(const std::string& customId, std::string* player = nullptr) {
        const auto answer = Call("LoginWithCustomID", {{"CustomId", customId}, {"CreateAccount", true}});
        EXPECT_TRUE(Ok(answer)) << answer;
        // The id is written only if the caller passed a place for it.
        if (player) *player = answer["data"]["PlayFabId"];
        return answer["data"]["SessionTicket"];
    }

    // Must stay declared before `handler`: the clock given to the handler reads it, so it has to
    // be initialised by the time the handler is built.
    std::int64_t now = 1'000'000;
    Handler handler;
};

TEST_F(BackendHandlerTest, CustomIdLoginCreatesTheAccountOnceAndOnlyWhenAsked) {
    // The id is unknown and creation is not asked for, so this must fail and must leave no account
    // behind. The next login still reports NewlyCreated.
    const auto refused = Call("LoginWithCustomID", {{"CustomId", "first"}, {"CreateAccount", false}});
    EXPECT_EQ(Code(refused), int(ErrorCode::AccountNotFound));

    const auto created = Call("LoginWithCustomID", {{"CustomId", "first"}, {"CreateAccount", true}});
    const auto again = Call("LoginWithCustomID", {{"CustomId", "first"}, {"CreateAccount", true}});
    EXPECT_TRUE(created["data"]["NewlyCreated"].get<bool>());
    EXPECT_FALSE(again["data"]["NewlyCreated"].get<bool>());
    EXPECT_EQ(created["data"]["PlayFabId"], again["data"]["PlayFabId"]);
    // Logging in again gives the same player but a new ticket.
    EXPECT_NE(created["data"]["SessionTicket"], again["data"]["SessionTicket"]);
}

TEST_F(BackendHandlerTest, EveryRequestButTheLoginsNeedsALiveTicket) {
    const std::string ticket = Player("someone");
    const char* requests[] = {"AddUsernamePassword",
                              "LinkCustomID",
                              "UnlinkCustomID",
                              "UnlinkAndroidDeviceID",
                              "LinkFacebookAccount",
                              "GetPlayFabIDsFromFacebookIDs",
                              "UpdateUserTitleDisplayName",
                              "UpdatePlayerStatistics",
                              "GetLeaderboard",
                              "GetLeaderboardAroundPlayer",
                              "GetUserData",
                              "UpdateUserData",
                              "GetPlayerProfile"};
    // The bodies are empty, which many of these requests would refuse anyway. Expecting
    // NotAuthenticated therefore also shows that the ticket is checked before the parameters.
    for (const char* request : requests) {
        // No ticket, a short made-up one, the real one with a character added, and a very long
        // one. The third would pass if only the beginning were compared.
        for (const std::string& forged : {std::string(), std::string("0123abcd"), ticket + "0", std::string(500, 'a')})
            EXPECT_EQ(Code(Call(request, Json::object(), forged)), int(ErrorCode::NotAuthenticated)) << request;
    }
    EXPECT_TRUE(Ok(Call("GetPlayerProfile", Json::object(), ticket)));
    // Moves the clock by 86,400 seconds. A ticket is dead once it is exactly that old, though it
    // worked a moment before.
    now += 24 * 3600;
    EXPECT_EQ(Code(Call("GetPlayerProfile", Json::object(), ticket)), int(ErrorCode::NotAuthenticated));
}

TEST_F(BackendHandlerTest, OthersSeeOnlyPublicDataAndNobodyWritesAnotherPlayersData) {
    std::string alice, bob;
    const auto aliceTicket = Player("alice", &alice);
    const auto bobTicket = Player("bob", &bob);
    ASSERT_TRUE(
        Ok(Call("UpdateUserData", {{"Data", {{"card", "{\"c\":\"FR\"}"}}}, {"Permission", "Public"}}, aliceTicket)));
    // No Permission is given here, and the checks below show that such a record is private.
    ASSERT_TRUE(Ok(Call("UpdateUserData", {{"Data", {{"save", "secret"}}}}, aliceTicket)));

    const auto seen = Call("GetUserData", {{"PlayFabId", alice}}, bobTicket);
    EXPECT_TRUE(seen["data"]["Data"].contains("card"));
    EXPECT_FALSE(seen["data"]["Data"].contains("save"));
    // Asking for a private key by name gives a successful answer without data, not an error, so
    // the caller does not learn that the key exists.
    const auto asked = Call("GetUserData", {{"PlayFabId", alice}, {"Keys", {"save"}}}, bobTicket);
    EXPECT_TRUE(asked["data"]["Data"].empty());

    // A write naming another player still writes the caller's own data.
    ASSERT_TRUE(Ok(Call("UpdateUserData", {{"PlayFabId", alice}, {"Data", {{"save", "stolen"}}}}, bobTicket)));
    // Bob's write named Alice as the target, yet her value is unchanged because the ticket decides
    // whose data is written.
    const auto own = Call("GetUserData", Json::object(), aliceTicket);
    EXPECT_EQ(own["data"]["Data"]["save"]["Value"], "secret");
    EXPECT_EQ(Code(Call("GetUserData", {{"PlayFabId", "NOSUCHPLAYER"}}, bobTicket)), int(ErrorCode::AccountNotFound));
}

TEST_F(BackendHandlerTest, HostileTextIsStoredAsTextNeverRunAsSql) {
    // The quote would end a string literal if the text were pasted into a statement. It serves as
    // custom id and as value, with a similar text as key.
    const std::string hostile = "x'); DROP TABLE players; --";
    std::string me;
    const auto ticket = Player(hostile, &me);
    const std::string hostileKey = "x');DROP/**/TABLE/**/user_data;--";
    ASSERT_TRUE(Ok(Call("UpdateUserData", {{"Data", {{hostileKey, hostile}}}}, ticket)));
    ASSERT_TRUE(Ok(Call("UpdateUserTitleDisplayName", {{"DisplayName", "Bob' OR '1'='1"}}, ticket)));
    // Statistic names are held to stricter rules than keys and display names: this one is refused,
    // while the texts above are stored.
    EXPECT_EQ(Code(Call("GetLeaderboard", {{"StatisticName", "A' OR 1=1 --"}}, ticket)), int(ErrorCode::InvalidParams));

    const auto data = Call("GetUserData", Json::object(), ticket);
    EXPECT_EQ(data["data"]["Data"][hostileKey]["Value"], hostile);
    const auto profile = Call("GetPlayerProfile", Json::object(), ticket);
    EXPECT_EQ(profile["data"]["PlayerProfile"]["DisplayName"], "Bob' OR '1'='1");
    // Asks without CreateAccount, so it succeeds only if the players are still there and the whole
    // text is matched as the id.
    EXPECT_EQ(Call("LoginWithCustomID", {{"CustomId", hostile}})["data"]["PlayFabId"], me);
}

TEST_F(BackendHandlerTest, MalformedAndOversizedRequestsGetErrorAnswers) {
    const auto ticket = Player("p");
    struct Case {
        const char* request;
        std::string body;
        ErrorCode expected;
    };
    // One byte over the limit for a single value.
    const std::string big(Handler::kMaxValue + 1, 'v');
    // Several entries lie just past a bound: 101 results where 100 are allowed, and 4294967296,
    // which is 2 to the power of 32. The value 18446744073709551615 is the largest unsigned 64-bit
    // number and would turn into -1 if it were read as signed. The 400,000 nested brackets are
    // well-formed JSON, so they must be refused for their depth without exhausting the stack.
    const Case cases[] = {
        {"GetLeaderboard", "{not json", ErrorCode::InvalidRequest},
        {"GetLeaderboard", "[1,2]", ErrorCode::InvalidRequest},
        {"GetLeaderboard", "\"text\"", ErrorCode::InvalidRequest},
        {"DropEverything", "{}", ErrorCode::InvalidRequest},
        {"LoginWithCustomID", R"({"CustomId":42})", ErrorCode::InvalidParams},
        {"LoginWithCustomID", R"({"CustomId":""})", ErrorCode::InvalidParams},
        {"LoginWithCustomID", Json{{"CustomId", std::string(101, 'c')}}.dump(), ErrorCode::InvalidParams},
        {"GetLeaderboard", R"({"StatisticName":"RANK_LEVEL","MaxResultsCount":101})", ErrorCode::InvalidParams},
        {"GetLeaderboard", R"({"StatisticName":"RANK_LEVEL","StartPosition":-1})", ErrorCode::InvalidParams},
        {"GetLeaderboard", R"({"StatisticName":"RANK_LEVEL","StartPosition":"0"})", ErrorCode::InvalidParams},
        {"UpdatePlayerStatistics", R"({"Statistics":[]})", ErrorCode::InvalidParams},
        {"UpdatePlayerStatistics", R"({"Statistics":[{"StatisticName":"S","Value":4294967296}]})",
         ErrorCode::InvalidParams},
        {"UpdatePlayerStatistics", R"({"Statistics":[{"StatisticName":"S","Value":18446744073709551615}]})",
         ErrorCode::InvalidParams},
        {"GetLeaderboard", std::string(400000, '[') + std::string(400000, ']'), ErrorCode::InvalidRequest},
        {"UpdateUserData", R"({"Data":{"k":5}})", ErrorCode::InvalidParams},
        {"UpdateUserData", R"({"Data":{"k":"v"},"Permission":"Everyone"})", ErrorCode::InvalidParams},
        {"UpdateUserData", Json{{"Data", {{"k", big}}}}.dump(), ErrorCode::RequestTooLarge},
        {"UpdateUserData", std::string(Handler::kMaxBody + 1, ' '), ErrorCode::RequestTooLarge},
        {"UpdateUserTitleDisplayName", R"({"DisplayName":""})", ErrorCode::InvalidParams},
        {"UpdateUserTitleDisplayName", R"({"DisplayName":"  "})", ErrorCode::InvalidParams},
        {"UpdateUserTitleDisplayName", "{\"DisplayName\":\"a\\u0007b\"}", ErrorCode::InvalidParams},
        {"UpdateUserTitleDisplayName", Json{{"DisplayName", std::string(26, 'n')}}.dump(), ErrorCode::InvalidParams},
    };
    // Every request carries a valid ticket, so the refusal comes from the body or the request
    // name. The message shows only 80 characters because some bodies are huge.
    for (const auto& c : cases)
        EXPECT_EQ(Code(Raw(c.request, c.body, ticket)), int(c.expected)) << c.request << " " << c.body.substr(0, 80);
    // Nothing of a refused request is kept.
    EXPECT_TRUE(Call("GetUserData", Json::object(), ticket)["data"]["Data"].empty());
}

TEST_F(BackendHandlerTest, DisplayNamesAreUniqueWhateverTheirCase) {
    const auto first = Player("first");
    const auto second = Player("second");
    ASSERT_TRUE(Ok(Call("UpdateUserTitleDisplayName", {{"DisplayName", "Rosa"}}, first)));
    // The spelling differs only in case, so it counts as the name the first player holds.
    EXPECT_EQ(Code(Call("UpdateUserTitleDisplayName", {{"DisplayName", "rOSA"}}, second)),
              int(ErrorCode::NameNotAvailable));
    EXPECT_TRUE(Ok(Call("UpdateUserTitleDisplayName", {{"DisplayName", "Rosa"}}, first))) << "one's own name again";
}

TEST_F(BackendHandlerTest, PagesOfABoardOf137PlayersAndTheOwnPosition) {
    std::string viewer;
    std::string viewerTicket;
    // Player i gets the value 1000 - i. The values are all different, so player i must stand at
    // position i.
    for (int i = 0; i < 137; ++i) {
        std::string id;
        const auto ticket = Player("p" + std::to_string(i), &id);
        ASSERT_TRUE(Ok(Call("UpdatePlayerStatistics",
                            {{"Statistics", {{{"StatisticName", "RANK_LEVEL"}, {"Value", 1000 - i}}}}}, ticket)));
        // Remembers the player with value 880, who should stand at position 120.
        if (i == 120) viewer = id, viewerTicket = ticket;
    }
    auto page = [&](int start) {
        return Call("GetLeaderboard",
                    {{"StatisticName", "RANK_LEVEL"}, {"StartPosition", start}, {"MaxResultsCount", 100}},
                    viewerTicket)["data"]["Leaderboard"];
    };
    // The starts 0, 100 and 140 give a full page, the remaining 137 - 100 = 37 entries, and an
    // empty page, since a start past the end is no error.
    const auto first = page(0), second = page(100), third = page(140);
    ASSERT_EQ(first.size(), 100u);
    ASSERT_EQ(second.size(), 37u);
    EXPECT_TRUE(third.empty());
    EXPECT_EQ(first[0]["StatValue"], 1000);
    // Positions count from zero, so the last entry of the first page is 99 and the second page
    // goes on with 100.
    EXPECT_EQ(first[99]["Position"], 99);
    EXPECT_EQ(second[0]["Position"], 100);
    EXPECT_EQ(second[36]["StatValue"], 1000 - 136);

    // With room for one entry, the window around the player holds only that player.
    const auto own =
        Call("GetLeaderboardAroundPlayer",
             {{"PlayFabId", viewer}, {"StatisticName", "RANK_LEVEL"}, {"MaxResultsCount", 1}}, viewerTicket);
    ASSERT_EQ(own["data"]["Leaderboard"].size(), 1u);
    EXPECT_EQ(own["data"]["Leaderboard"][0]["Position"], 120);
    EXPECT_EQ(own["data"]["Leaderboard"][0]["PlayFabId"], viewer);
    // Without a PlayFabId the request is about the caller, who has no score on this board. The
    // answer is an empty list, not an error.
    const auto none = Call("GetLeaderboardAroundPlayer", {{"StatisticName", "RANK_LEVEL_US"}}, viewerTicket);
    EXPECT_TRUE(none["data"]["Leaderboard"].empty());
}

TEST_F(BackendHandlerTest, SignInCodesNeedThePasswordAndServeOnce) {
    // Sends no ticket: this request comes before any login.
    auto code = [&](const std::string& name, const std::string& password, bool create) {
        return Call("SignInForCode", {{"AccountName", name}, {"Password", password}, {"Create", create}});
    };
    const auto created = code("Mia", "tulip-42", true);
    ASSERT_TRUE(Ok(created)) << created;
    // Account names are compared without regard to case, so "mia" is taken once "Mia" exists.
    EXPECT_EQ(Code(code("mia", "other", true)), int(ErrorCode::UsernameNotAvailable));
    // Knowing the name is not enough; an unknown name is refused with the same words.
    const auto wrong = code("Mia", "guess", false);
    const auto unknown = code("Nobody", "guess", false);
    EXPECT_EQ(Code(wrong), int(ErrorCode::InvalidCredentials));
    // The same message for a wrong password and an unknown name keeps a caller from finding out
    // which names exist.
    EXPECT_EQ(wrong["errorMessage"], unknown["errorMessage"]);

    const std::string first = created["data"]["ServerAuthCode"];
    const auto login = Call("LoginWithGooglePlayGamesServices", {{"ServerAuthCode", first}, {"CreateAccount", true}});
    ASSERT_TRUE(Ok(login));
    // The same request worked a moment ago, so only the earlier use of the code can be the reason
    // for the refusal.
    EXPECT_EQ(Code(Call("LoginWithGooglePlayGamesServices", {{"ServerAuthCode", first}, {"CreateAccount", true}})),
              int(ErrorCode::InvalidSignInCode));

    const std::string second = code("Mia", "tulip-42", false)["data"]["ServerAuthCode"];
    // A second code for the same name leads to the same player, and needs no CreateAccount because
    // the first login made the account.
    const auto back = Call("LoginWithGooglePlayGamesServices", {{"ServerAuthCode", second}});
    EXPECT_EQ(back["data"]["PlayFabId"], login["data"]["PlayFabId"]);

    const std::string late = code("Mia", "tulip-42", false)["data"]["ServerAuthCode"];
    // This code was never used, so its age of 301 seconds alone must make it invalid.
    now += 301;
    EXPECT_EQ(Code(Call("LoginWithGooglePlayGamesServices", {{"ServerAuthCode", late}})),
              int(ErrorCode::InvalidSignInCode));
}

TEST_F(BackendHandlerTest, TheStoreHoldsNoSecretInTheClear) {
    test_support::TempFolder folder;
    const auto path = folder.Path() / "store.sqlite";
    std::string ticket, code;
    {
        // The handler lives in this inner block, so it is destroyed before the test opens the same
        // file with SQLite.
        HandlerOptions options;
        options.passwordIterations = 1000;
        Handler store(path, options);
        ticket =
            Json::parse(store.Handle("LoginWithCustomID", R"({"CustomId":"my-custom-id","CreateAccount":true})", "")
                            .body)["data"]["SessionTicket"];
        // Two accounts share one password on purpose, which lets the counts below show whether
        // each has its own salt. `code` ends up holding Ben's.
        for (const char* name : {"Ann", "Ben"})
            code = Json::parse(
                store
                    .Handle("SignInForCode",
                            Json{{"AccountName", name}, {"Password", "same-pass"}, {"Create", true}}.dump(), "")
                    .body)["data"]["ServerAuthCode"];
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    std::string everything;
    // Each query returns one text column, and all the rows are joined into one string with a bar
    // after each value.
    for (const char* sql : {"SELECT key FROM identities", "SELECT digest FROM tickets",
                            "SELECT digest FROM sign_in_codes", "SELECT salt || key FROM sign_in_accounts"}) {
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK);
        while (sqlite3_step(statement) == SQLITE_ROW)
            everything += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) + std::string("|");
        sqlite3_finalize(statement);
    }
    sqlite3_stmt* salts = nullptr;
    // If the two accounts shared a salt, the same password would give the same key, and both
    // counts would be 1 instead of 2.
    ASSERT_EQ(sqlite3_prepare_v2(
                  db, "SELECT COUNT(DISTINCT salt), COUNT(DISTINCT key), MIN(iterations) FROM sign_in_accounts", -1,
                  &salts, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(salts), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(salts, 0), 2) << "each password has its own salt";
    EXPECT_EQ(sqlite3_column_int(salts, 1), 2);
    sqlite3_finalize(salts);
    sqlite3_close(db);
    // Looks for each secret exactly as the player sent or received it.
    for (const std::string& secret :
         std::vector<std::string>{std::string("my-custom-id"), ticket, code, std::string("same-pass")})
        EXPECT_EQ(everything.find(secret), std::string::npos) << secret;
    // The handlers in these tests run with 1000 iterations, so the constant itself is checked
    // here.
    EXPECT_GE(platform::backend::kPasswordIterations, 100'000) << "new passwords are stretched";
}

} // namespace
