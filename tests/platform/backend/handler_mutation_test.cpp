// Requests mutated on the wire (torn, a character flipped, a value of another kind) meet the backend handler:
// every answer is a JSON reply with its status, no request throws, and what a refused request carried is not
// kept.
#include "engine/fixture.h"
#include "platform/backend/handler.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using platform::backend::Handler;
using platform::backend::HandlerOptions;
using Json = nlohmann::json;

struct Request {
    const char* name;
    Json body;
};

// For each position it gives the text cut off there, the text with the lowest bit of that
// character flipped and, at a digit, the text with the digit replaced by "x" in quotes. `{"a":1}`
// has 7 characters and one digit, so it gives 7 + 7 + 1 = 15 bodies, the first of them empty.
std::vector<std::string> Mutations(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        out.push_back(text.substr(0, at));
        std::string flipped = text;
        // Turns '1' into '0', which may still be a valid request, and '{' into 'z', which breaks
        // the JSON.
        flipped[at] = static_cast<char>(flipped[at] ^ 0x01);
        out.push_back(flipped);
        std::string quoted = text;
        // A lone 0 becomes a valid string where a number belongs, while 12 becomes `"x"2`, which
        // is not JSON. isdigit is undefined for negative values, hence the cast.
        if (std::isdigit(static_cast<unsigned char>(quoted[at]))) out.push_back(quoted.replace(at, 1, "\"x\""));
    }
    return out;
}

class BackendMutation : public test::EngineTest {
protected:
    static HandlerOptions Options() {
        HandlerOptions options;
        options.passwordIterations = 1000;
        // Time stands still, so the one ticket cannot expire during the many requests.
        options.clock = [] { return std::int64_t{1'000'000}; };
        return options;
    }
    Handler handler{":memory:", Options()};
};

TEST_F(BackendMutation, EveryMutatedRequestGetsAJsonAnswerAndARefusedOneKeepsNothing) {
    const auto login = Json::parse(
        handler.Handle("LoginWithCustomID", Json{{"CustomId", "p"}, {"CreateAccount", true}}.dump(), "").body);
    const std::string ticket = login["data"]["SessionTicket"];
    const Request requests[] = {
        {"LoginWithCustomID", {{"CustomId", "someone"}, {"CreateAccount", true}}},
        {"UpdateUserTitleDisplayName", {{"DisplayName", "Maya"}}},
        {"UpdatePlayerStatistics", {{"Statistics", {{{"StatisticName", "RANK_LEVEL"}, {"Value", 12}}}}}},
        {"GetLeaderboard", {{"StatisticName", "RANK_LEVEL"}, {"StartPosition", 0}, {"MaxResultsCount", 10}}},
        {"UpdateUserData", {{"Data", {{"KEY_GAME_DATA_BACKUP", "{\"currentLevel\":7}"}}}, {"Permission", "Private"}}},
        {"GetUserData", {{"Keys", {"KEY_GAME_DATA_BACKUP"}}}},
    };
    int answered = 0;
    for (const Request& r : requests)
        for (const std::string& body : Mutations(r.body.dump())) {
            // Read again for every mutation, because one that was still valid may have changed the
            // player's data.
            const std::string before = handler.Handle("GetUserData", "{}", ticket).body;
            platform::backend::Reply reply;
            ASSERT_NO_THROW(reply = handler.Handle(r.name, body, ticket)) << r.name << " " << body;
            Json answer;
            ASSERT_NO_THROW(answer = Json::parse(reply.body)) << r.name << " " << body << ": " << reply.body;
            EXPECT_EQ(answer["code"], reply.status) << r.name << " " << body;
            ++answered;
            // An accepted mutation is free to write, so only refused ones are compared with the
            // state before.
            if (reply.status == 200) continue;
            EXPECT_EQ(handler.Handle("GetUserData", "{}", ticket).body, before) << "a refused write was kept: " << body;
        }
    // Guards against a run in which the loops had next to nothing to send.
    EXPECT_GT(answered, 100);
}

} // namespace
