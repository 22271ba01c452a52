#pragma once
/// Five thin calls of the game straight to the backend client, beside the framework's account service: a
/// sign-in with the game's own stored login id, the display name, one score (no country board), the player's
/// profile and a leaderboard page. They keep no state; the callbacks get the backend's answers as they come.
#include "tamsel/backend/auth_service.h"

#include <string>

namespace game {

class Playfab {
public:
    /// Entries of one leaderboard page.
    static constexpr int MaxResultsCount = 100;
    /// The game's backend title, as the account service's settings give it.
    [[nodiscard]] static std::string TitleId();

    static void Login(const Tamsel::GameService::ResultCallback<Tamsel::GameService::LoginResult>& onResult,
                      Tamsel::GameService::ErrorCallback onError);
    static void
    UpdateDisplayName(const std::string& displayName,
                      const Tamsel::GameService::ResultCallback<Tamsel::GameService::DisplayNameResult>& onResult,
                      Tamsel::GameService::ErrorCallback onError);
    static void UpdateScore(const std::string& nameTable, int score,
                            Tamsel::GameService::ResultCallback<nlohmann::json> onResult,
                            Tamsel::GameService::ErrorCallback onError);
    static void
    GetPlayerProfile(const Tamsel::GameService::ResultCallback<platform::backend::PlayerProfileResult>& onResult,
                     Tamsel::GameService::ErrorCallback onError);
    static void
    GetLeaderboard(const std::string& nameTable, int startPosition,
                   const Tamsel::GameService::ResultCallback<Tamsel::GameService::LeaderboardResult>& onResult,
                   Tamsel::GameService::ErrorCallback onError);
};

} // namespace game
