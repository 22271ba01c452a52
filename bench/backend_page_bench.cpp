// The cost of one leaderboard page as the board grows: a page of 100 from a board of 1,000 and of 100,000
// players, at the top (the screen's first request) and further down (paging on).
#include "platform/backend/handler.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

using platform::backend::Handler;
using Json = nlohmann::json;

// Times single leaderboard requests against boards filled beforehand. BoardOf fills a board the
// first time its size is asked for and keeps it until the process ends, so the benchmarks of one
// size share its handler and ticket. The filling runs ahead of the timing loops and is not
// measured.
struct Board {
    std::unique_ptr<Handler> handler;
    std::string ticket;
};

/// A board of `players` scores, made once per size through the handler's own requests.
Board& BoardOf(int players) {
    static std::map<int, Board> boards;
    auto& board = boards[players];
    // The library may call a benchmark function several times while it settles on an iteration
    // count, so a filled board is handed back as it is. References into the map stay valid when
    // other sizes are added.
    if (board.handler) return board;
    platform::backend::HandlerOptions options;
    options.passwordIterations = 1;
    board.handler = std::make_unique<Handler>(":memory:", options);
    for (int i = 0; i < players; ++i) {
        const auto login =
            Json::parse(board.handler
                            ->Handle("LoginWithCustomID",
                                     Json{{"CustomId", "p" + std::to_string(i)}, {"CreateAccount", true}}.dump(), "")
                            .body);
        const std::string ticket = login["data"]["SessionTicket"];
        // 7919 and 5000 share no factor, so the scores take all 5,000 values before one repeats:
        // players 0, 1 and 2 get 0, 2919 and 838. A board of 1,000 has no ties; on one of 100,000
        // each score is held by 20 players.
        const Json score{{"Statistics", {{{"StatisticName", "RANK_LEVEL"}, {"Value", (i * 7919) % 5000}}}}};
        (void)board.handler->Handle("UpdatePlayerStatistics", score.dump(), ticket);
        // Player 0 has the lowest score, 0, and OwnPosition asks with this ticket.
        if (i == 0) board.ticket = ticket;
    }
    return board;
}

void Page(benchmark::State& state, int start) {
    auto& board = BoardOf(static_cast<int>(state.range(0)));
    const std::string body = Json{{"StatisticName", "RANK_LEVEL"},
                                  {"StartPosition", start},
                                  {"MaxResultsCount", 100},
                                  {"ProfileConstraints", {{"ShowDisplayName", true}, {"ShowLocations", true}}}}
                                 .dump();
    for (auto _ : state) {
        auto reply = board.handler->Handle("GetLeaderboard", body, board.ticket);
        benchmark::DoNotOptimize(reply);
        if (reply.status != 200) state.SkipWithError("the page was refused");
    }
}

void FirstPage(benchmark::State& state) { Page(state, 0); }
void PageAt500(benchmark::State& state) { Page(state, 500); }

void OwnPosition(benchmark::State& state) {
    auto& board = BoardOf(static_cast<int>(state.range(0)));
    const std::string body = Json{{"StatisticName", "RANK_LEVEL"}, {"MaxResultsCount", 1}}.dump();
    for (auto _ : state)
        benchmark::DoNotOptimize(board.handler->Handle("GetLeaderboardAroundPlayer", body, board.ticket));
}

} // namespace

BENCHMARK(FirstPage)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageAt500)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(OwnPosition)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
