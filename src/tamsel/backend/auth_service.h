#pragma once
/// The framework's account service over the game backend: a silent sign-in with a random id kept in the
/// preferences, the player's display name, statistics, leaderboard pages, the player's own position, and
/// per-player user data as JSON text. Every answer arrives on the main thread (the backend client is pumped
/// once per frame by the frame driver).
///
///     AuthService::OnLoginSuccess.Add(MakeAction<const LoginResult&>([](auto& answer) { ... }));
///     AuthService::Instance().Authenticate(EAuthType::Silent);
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "platform/backend/client.h"
#include "platform/backend/records.h"
#include "tamsel/backend/service_settings.h"
#include "tamsel/core/action.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::GameService {

using PlayFabError = platform::backend::Error;
using LoginResult = platform::backend::LoginResult;
using LeaderboardResult = platform::backend::LeaderboardResult;
using UserDataResult = platform::backend::UserDataResult;
using UserDataPermission = platform::backend::UserDataPermission;
using DisplayNameResult = platform::backend::DisplayNameResult;
using ErrorCallback = std::function<void(const PlayFabError&)>;
template <class T> using ResultCallback = std::function<void(const T&)>;

enum class EAuthType {
    None = 0,
    Silent = 1,
    UsernameAndPassword = 2,
    EmailAndPassword = 3,
    RegisterPlayFabAccount = 4,
    Facebook = 5,
    Google = 6,
    Apple = 7,
};

/// The game's backend client, with its pump attached to the frame driver.
platform::backend::Client& Backend();

/// An awaitable read of one user-data entry. It ends once the backend has answered, with a value or, for a
/// missing entry, an unreadable one or an error, with none.
///
///     auto read = AuthService::GetUserData<InternalConfig>(playerId, InternalConfig::kKey);
///     co_await read.Wait();
///     if (read.Value()) ...
template <class T> class UserDataRead {
public:
    UserDataRead() : state_(std::make_shared<State>()) {}
    [[nodiscard]] bool Done() const { return state_->received; }
    [[nodiscard]] const std::optional<T>& Value() const { return state_->value; }
    /// Resumes at the first frame's check after the answer came.
    [[nodiscard]] engine::Until Wait() const {
        return engine::Until([state = state_] { return state->received; });
    }

private:
    struct State {
        bool received = false;
        std::optional<T> value;
    };
    std::shared_ptr<State> state_;
    friend class AuthService;
};

class AuthService {
public:
    using LoginCallback = std::function<void(const LoginResult*)>;

    // --- the service object ---
    std::string email;
    std::string userName;
    std::string password;
    std::optional<InfoRequestParams> infoRequestParams;
    bool forceLink = false;
    bool isLoggedIn = false;
    bool isRequestCompleted = false;

    static AuthService& Instance();

    void Authenticate(EAuthType authType);
    void Authenticate();
    void SilentlyAuthenticate(const LoginCallback& onSuccess = {});
    void LoginWithCustomId(const LoginCallback& onSuccess);
    void AuthenticateEmailPassword();
    void AddAccountAndPassword();
    void UnlinkSilentAuth();
    void AuthenticateFacebook() {}
    void AuthenticateGooglePlayGames() {}
    void SetResultInfo(const LoginResult& answer);
    void SetErrorInfo();
    void Reset();
    void ClearData();

    // --- stored in the preferences ---
    static constexpr const char* kAuthTypeKey = "PLAYFAB_AUTH_TYPE";
    static constexpr const char* kCustomIdKey = "PLAYFAB_CUSTOM_ID_AUTH";
    static constexpr const char* kRememberMeKey = "PLAYFAB_LOGIN_REMEMBER";
    static constexpr const char* kCompleteSetupNameKey = "PLAYFAB_COMPLETE_SETUP_NAME";

    [[nodiscard]] static EAuthType AuthType();
    static void SetAuthType(EAuthType type);
    /// Never empty: the first read makes, stores and returns a new random id.
    [[nodiscard]] static std::string CustomId();
    static void SetCustomId(const std::string& id);
    [[nodiscard]] static bool RememberMe();
    static void SetRememberMe(bool remember);
    [[nodiscard]] static bool IsCompleteSetupName();
    static void SetIsCompleteSetupName(bool complete);

    // --- the last successful login of this run ---
    static inline std::string PlayFabId;
    static inline std::string SessionTicket;

    // --- events ---
    static inline ActionEvent<> OnDisplayAuthentication;
    static inline ActionEvent<const LoginResult&> OnLoginSuccess;
    static inline ActionEvent<const PlayFabError&> OnLoginError;
    static inline ActionEvent<const DisplayNameResult&> OnUpdateUserTitleDisplayNameSuccess;
    static inline ActionEvent<const PlayFabError&> OnUpdateUserTitleDisplayNameError;
    static inline ActionEvent<> OnUpdatePlayerStatisticsSuccess;
    static inline ActionEvent<const PlayFabError&> OnUpdatePlayerStatisticsError;

    // --- requests that need a login of this run ---
    /// Posts `value` to the world board `nameTable` and to the board of LoginResultModel::countryCode.
    static void UpdatePlayerStatistics(const std::string& nameTable, int value);
    static void UpdateUserTitleDisplayName(const std::string& name);
    static void RequestLeaderboard(const std::string& nameTable, const ResultCallback<LeaderboardResult>& onResult,
                                   ErrorCallback onError, int startPosition = 0, int maxResultQuery = 100);
    /// The player's own entry; its Position is the 0-based rank. An empty list when the player has no score.
    static void GetStatistic(const std::string& playerId, const std::string& nameTable,
                             const ResultCallback<LeaderboardResult>& onResult, ErrorCallback onError);
    static void GetUserData(const ResultCallback<UserDataResult>& onResult, ErrorCallback onError);
    template <class T> static UserDataRead<T> GetUserData(const std::string& key, ResultCallback<T> onResult = {},
                                                          ErrorCallback onError = {}) {
        return ReadEntry<T>(nlohmann::json::object(), key, std::move(onResult), std::move(onError));
    }
    template <class T> static UserDataRead<T> GetUserData(const std::string& userId, const std::string& key,
                                                          ResultCallback<T> onResult = {}, ErrorCallback onError = {}) {
        return ReadEntry<T>({{"PlayFabId", userId}, {"Keys", {key}}}, key, std::move(onResult), std::move(onError));
    }
    /// Stores `value` as JSON text (members in declaration order, unset texts as null) under `key`.
    template <class T> static void UpdateUserData(const std::string& key, const T& value, UserDataPermission permission,
                                                  ResultCallback<nlohmann::json> onResult, ErrorCallback onError) {
        nlohmann::ordered_json json = value;
        WriteEntries({{key, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)}}, permission,
                     std::move(onResult), std::move(onError), Backend().MainSession());
    }
    /// Several entries in one request, for `session` (the main one when empty).
    static void WriteEntries(const std::vector<std::pair<std::string, std::string>>& entries,
                             UserDataPermission permission, ResultCallback<nlohmann::json> onResult,
                             ErrorCallback onError, const std::shared_ptr<platform::backend::Session>& session);
    static void LinkFacebook(const std::string& token, ResultCallback<nlohmann::json> onResult, ErrorCallback onError);
    static void GetPlayFabIDsFromFacebook(const std::vector<std::string>& ids, ResultCallback<nlohmann::json> onResult,
                                          ErrorCallback onError);

    /// Forgets the object and the login of this run (tests).
    static void ResetForTests();

private:
    void Login(const char* request, nlohmann::json body, const LoginCallback& onSuccess);
    static void Send(const char* request, nlohmann::json body, std::function<void(const nlohmann::json&)> onResult,
                     ErrorCallback onError);

    template <class T> static UserDataRead<T> ReadEntry(const nlohmann::json& body, const std::string& key,
                                                        ResultCallback<T> onResult, const ErrorCallback& onError) {
        UserDataRead<T> read;
        auto state = read.state_;
        Send(
            "GetUserData", body,
            [state, key, onResult](const nlohmann::json& data) {
                state->received = true;
                const auto result = platform::backend::ReadUserData(data);
                const auto entry = result.Data.find(key);
                if (entry == result.Data.end()) {
                    engine::Log::Info("[PlayFab] Can not found {} in user data", key);
                    return;
                }
                try {
                    state->value = nlohmann::json::parse(entry->second.Value).template get<T>();
                } catch (const std::exception&) {
                    // Another player's record is outside input: one that does not read gives no value.
                    engine::Log::Warn("user data {} does not read as its record", key);
                    return;
                }
                if (onResult) onResult(*state->value);
            },
            [state, onError](const PlayFabError& error) {
                state->received = true;
                if (onError) onError(error);
            });
        return read;
    }
};

} // namespace Tamsel::GameService
