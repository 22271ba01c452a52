/*
 * Sends the game's own requests to the PlayFab backend. Apart from the leaderboard, which goes
 * through the account service, each call builds a JSON body and hands it to Send, and most turn
 * the raw answer into a typed result before passing it on. Login has to succeed first, because the
 * other requests act for the player signed in on the session.
 */
#include "game/services/backend/playfab.h"

#include "game/state/data.h"

namespace game {

using Json = nlohmann::json;
namespace gs = Tamsel::GameService;

namespace {

// Every request uses the client's main session, which is how the later calls share the sign-in
// made by Login.
void Send(const char* request, Json body, std::function<void(const Json&)> onResult, gs::ErrorCallback onError) {
    auto& client = gs::Backend();
    client.Call(client.MainSession(), request, std::move(body), std::move(onResult), std::move(onError));
}

} // namespace

std::string Playfab::TitleId() { return gs::ServiceSettings::Instance().titleId; }

void Playfab::Login(const gs::ResultCallback<gs::LoginResult>& onResult, gs::ErrorCallback onError) {
    // A title id the client already has is kept; the one from the settings only fills a gap. The
    // request body below carries the settings' id in either case.
    if (platform::backend::Client::TitleId().empty()) platform::backend::Client::SetTitleId(TitleId());
    // With CreateAccount set, an unknown login id creates a new account instead of failing.
    Send(
        "LoginWithCustomID", {{"CustomId", Data::PlayfabLoginId()}, {"TitleId", TitleId()}, {"CreateAccount", true}},
        [onResult](const Json& data) {
            // The result callback may be empty, and the answer is then discarded.
            if (onResult) onResult(platform::backend::ReadLogin(data));
        },
        std::move(onError));
}

void Playfab::UpdateDisplayName(const std::string& displayName,
                                const gs::ResultCallback<gs::DisplayNameResult>& onResult, gs::ErrorCallback onError) {
    Send(
        "UpdateUserTitleDisplayName", {{"DisplayName", displayName}},
        [onResult](const Json& data) {
            if (onResult) onResult(platform::backend::ReadDisplayName(data));
        },
        std::move(onError));
}

void Playfab::UpdateScore(const std::string& nameTable, int score, gs::ResultCallback<Json> onResult,
                          gs::ErrorCallback onError) {
    // The extra pair of braces makes Statistics a list with one record. A score of 50 on table
    // "week" becomes {"Statistics":[{"StatisticName":"week","Value":50}]}; one pair fewer would
    // make it a single object.
    Send("UpdatePlayerStatistics", {{"Statistics", {{{"StatisticName", nameTable}, {"Value", score}}}}},
         std::move(onResult), std::move(onError));
}

void Playfab::GetPlayerProfile(const gs::ResultCallback<platform::backend::PlayerProfileResult>& onResult,
                               gs::ErrorCallback onError) {
    // An explicit empty object, because a default Json value would be sent as null.
    Send(
        "GetPlayerProfile", Json::object(),
        [onResult](const Json& data) {
            if (onResult) onResult(platform::backend::ReadPlayerProfile(data));
        },
        std::move(onError));
}

void Playfab::GetLeaderboard(const std::string& nameTable, int startPosition,
                             const gs::ResultCallback<gs::LeaderboardResult>& onResult, gs::ErrorCallback onError) {
    gs::AuthService::RequestLeaderboard(nameTable, onResult, std::move(onError), startPosition, MaxResultsCount);
}

} // namespace game
