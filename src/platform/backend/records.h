#pragma once
/// The answers of the backend as the game reads them. Reading never throws: a missing or ill-typed member
/// takes its zero value, so a damaged answer gives empty records rather than a crash.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
template <class T> class Type;
}

namespace platform::backend {

struct Location {
    std::string CountryCode;
};

struct LinkedAccount {
    std::string Platform;
};

struct PlayerProfile {
    std::string PlayerId;
    std::string DisplayName;
    std::vector<Location> Locations;
    std::vector<LinkedAccount> LinkedAccounts;
};

enum class UserDataPermission { Private = 0, Public = 1 };

struct UserDataRecord {
    std::string Value;
    UserDataPermission Permission = UserDataPermission::Private;
};

/// What a login asks to be sent back with its answer.
struct InfoRequestParams {
    bool GetPlayerProfile = false;
    bool ShowDisplayName = false;
    bool ShowLocations = false;
    bool ShowLinkedAccounts = false;
    bool GetUserData = false;
    std::vector<std::string> UserDataKeys;

    [[nodiscard]] nlohmann::json ToJson() const;
    static void Describe(engine::Type<InfoRequestParams>& type);
};

struct LoginResult {
    std::string PlayFabId;
    std::string SessionTicket;
    bool NewlyCreated = false;
    /// Filled when the login asked for the profile.
    std::optional<PlayerProfile> Profile;
    std::map<std::string, UserDataRecord> UserData;
};

struct LeaderboardEntry {
    std::string PlayFabId;
    std::string DisplayName;
    std::int64_t StatValue = 0;
    std::int64_t Position = 0; // 0-based
    PlayerProfile Profile;
};

struct LeaderboardResult {
    std::vector<LeaderboardEntry> Leaderboard;
};

struct UserDataResult {
    std::string PlayFabId;
    std::map<std::string, UserDataRecord> Data;
};

struct DisplayNameResult {
    std::string DisplayName;
};

struct PlayerProfileResult {
    PlayerProfile Profile;
};

[[nodiscard]] LoginResult ReadLogin(const nlohmann::json& data);
[[nodiscard]] LeaderboardResult ReadLeaderboard(const nlohmann::json& data);
[[nodiscard]] UserDataResult ReadUserData(const nlohmann::json& data);
[[nodiscard]] DisplayNameResult ReadDisplayName(const nlohmann::json& data);
[[nodiscard]] PlayerProfileResult ReadPlayerProfile(const nlohmann::json& data);

} // namespace platform::backend
