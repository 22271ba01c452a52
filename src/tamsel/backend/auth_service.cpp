/*
 * Signs the player in to PlayFab and sends the account's later requests through one shared backend
 * client. Authenticate picks a login path from the stored type; each path ends in Send, whose
 * answer updates the login state before callbacks or events run. The custom id, login type and
 * remember flag live in Storage, while the PlayFab id and session ticket last only for the run.
 * Requests other than logins use the client's main session, so a login has to succeed first.
 */
#include "tamsel/backend/auth_service.h"

#include "platform/device/device.h"
#include "tamsel/core/runtime.h"
#include "tamsel/core/storage.h"

#include <algorithm>
#include <cstdio>
#include <openssl/rand.h>

namespace Tamsel::GameService {

using Json = nlohmann::json;
using platform::backend::Client;

namespace {

// Returns the owning pointer by reference, so Instance can fill it and ResetForTests can empty it.
std::unique_ptr<AuthService>& Held() {
    static std::unique_ptr<AuthService> service;
    return service;
}

/// A random (version 4) id in its 36-character lower-case hyphenated form.
std::string NewGuid() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("the system's random generator failed");
    // Sets the high half of byte 6 to the version, 4, and keeps the low half random: 0xab becomes
    // 0x0b, then 0x4b.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    // Sets the top two bits of byte 8 to binary 10, the variant, so 0xff becomes 0xbf and the
    // fourth group starts with 8, 9, a or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    // 32 hex digits, 4 hyphens and the closing zero make 37.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

} // namespace

platform::backend::Client& Backend() {
    // Static, so that Remove and Add get the same action on every call.
    static const Action<> pump = MakeAction([] { Client::Instance().Pump(); });
    // Removing first keeps exactly one pump, also after the frame driver forgot its listeners.
    Runtime::Remove(UpdateMode::Update, pump);
    Runtime::Add(UpdateMode::Update, pump);
    return Client::Instance();
}

// The reply handlers call this instead of capturing the object, so an answer that arrives after
// ResetForTests reaches a new object and not a destroyed one.
AuthService& AuthService::Instance() {
    auto& service = Held();
    if (!service) service = std::make_unique<AuthService>();
    return *service;
}

void AuthService::ResetForTests() {
    Held().reset();
    PlayFabId.clear();
    SessionTicket.clear();
}

// ---- stored properties ----

EAuthType AuthService::AuthType() { return static_cast<EAuthType>(Storage::GetInt(kAuthTypeKey, 0)); }
// The enum's number is what gets stored, so renumbering EAuthType would change the meaning of
// saved preferences: Silent is kept as 1, and a missing key reads as 0, None.
void AuthService::SetAuthType(EAuthType type) { Storage::SetInt(kAuthTypeKey, static_cast<int>(type)); }

std::string AuthService::CustomId() {
    std::string id = Storage::GetString(kCustomIdKey, "");
    if (id.empty()) {
        id = NewGuid();
        Storage::SetString(kCustomIdKey, id);
        // Saved at once because logins create an account under this id; if it were lost, the next
        // silent login would use a new id and land in another account.
        Storage::Save();
    }
    return id;
}
void AuthService::SetCustomId(const std::string& id) { Storage::SetString(kCustomIdKey, id); }

bool AuthService::RememberMe() { return Storage::GetBool(kRememberMeKey, false); }
void AuthService::SetRememberMe(bool remember) { Storage::SetBool(kRememberMeKey, remember); }

bool AuthService::IsCompleteSetupName() { return Storage::GetBool(kCompleteSetupNameKey, false); }
void AuthService::SetIsCompleteSetupName(bool complete) { Storage::SetBool(kCompleteSetupNameKey, complete); }

// ---- logins ----

void AuthService::Authenticate(EAuthType authType) {
    // The choice is stored first and read back by the overload below, so a later call without an
    // argument repeats it.
    SetAuthType(authType);
    Authenticate();
}

void AuthService::Authenticate() {
    switch (AuthType()) {
    case EAuthType::None:
        OnDisplayAuthentication.Raise();
        break;
    case EAuthType::Silent:
        SilentlyAuthenticate();
        break;
    case EAuthType::EmailAndPassword:
        AuthenticateEmailPassword();
        break;
    case EAuthType::RegisterPlayFabAccount:
        AddAccountAndPassword();
        break;
    default:
        break;
    }
}

// Common path of the silent logins. A given callback takes the place of the login events: it gets
// the result on success and nullptr on failure.
void AuthService::Login(const char* request, Json body, const LoginCallback& onSuccess) {
    if (infoRequestParams) body["InfoRequestParameters"] = infoRequestParams->ToJson();
    Send(
        request, std::move(body),
        [onSuccess](const Json& data) {
            const LoginResult answer = platform::backend::ReadLogin(data);
            // Set before anyone is told, so callbacks and listeners already see the new PlayFab
            // id, ticket and login flag.
            Instance().SetResultInfo(answer);
            // The pointer refers to a local, so a callback that needs the result later must copy
            // it.
            if (onSuccess)
                onSuccess(&answer);
            else
                OnLoginSuccess.Raise(answer);
        },
        [onSuccess](const PlayFabError& error) {
            Instance().SetErrorInfo();
            if (onSuccess) {
                onSuccess(nullptr);
                engine::Log::Error("{}", error.Report());
            } else if (!OnLoginError.Empty()) {
                // Without a callback the error goes to the listeners, or to the log if there are
                // none, so it does not pass unnoticed.
                OnLoginError.Raise(error);
            } else {
                engine::Log::Error("{}", error.Report());
            }
        });
}

// Both variants identify the player by the stored CustomId; the device login sends it as the
// device id too. An id the backend does not know gets a new account.
void AuthService::SilentlyAuthenticate(const LoginCallback& onSuccess) {
    if (ServiceSettings::UseCustomIdAsDefault()) {
        LoginWithCustomId(onSuccess);
        return;
    }
    Login("LoginWithAndroidDeviceID",
          {{"AndroidDevice", platform::Device::Model()},
           {"OS", platform::Device::OperatingSystem()},
           {"AndroidDeviceId", CustomId()},
           {"CreateAccount", true}},
          onSuccess);
}

void AuthService::LoginWithCustomId(const LoginCallback& onSuccess) {
    Login("LoginWithCustomID", {{"CustomId", CustomId()}, {"CreateAccount", true}}, onSuccess);
}

void AuthService::AuthenticateEmailPassword() {
    if (!RememberMe() && email.empty() && password.empty()) {
        OnDisplayAuthentication.Raise();
        return;
    }
    Json body{{"Email", email}, {"Password", password}};
    if (infoRequestParams) body["InfoRequestParameters"] = infoRequestParams->ToJson();
    Send(
        "LoginWithEmailAddress", std::move(body),
        [](const Json& data) {
            const LoginResult answer = platform::backend::ReadLogin(data);
            Instance().SetResultInfo(answer);
            if (RememberMe()) {
                // The old id is deleted first, so CustomId() in the link request makes and stores
                // a new one. In the other order the old id would be linked and then forgotten.
                Storage::DeleteKey(kCustomIdKey);
                SetAuthType(EAuthType::EmailAndPassword);
                // The empty callbacks mean the link's outcome is not reported, and the success
                // event below does not wait for it.
                Send("LinkCustomID", {{"CustomId", CustomId()}, {"ForceLink", Instance().forceLink}}, {}, {});
            }
            OnLoginSuccess.Raise(answer);
        },
        [](const PlayFabError& error) {
            Instance().SetErrorInfo();
            OnLoginError.Raise(error);
        });
}

void AuthService::AddAccountAndPassword() {
    // The silent login comes first because the credentials are added to the account it opens.
    // Passing a callback also keeps Login from raising OnLoginSuccess before that second request
    // has been answered.
    SilentlyAuthenticate([](const LoginResult* login) {
        if (!login) {
            OnLoginError.Raise(PlayFabError(platform::backend::ErrorCode::SilentAuthenticationFailed,
                                            "Silent Authentication by device failed"));
            return;
        }
        // Copied because the pointer is valid only during this callback, while the answer below
        // comes later.
        const LoginResult answer = *login;
        // An empty userName is replaced by the custom id.
        Send(
            "AddUsernamePassword",
            {{"Username", Instance().userName.empty() ? CustomId() : Instance().userName},
             {"Email", Instance().email},
             {"Password", Instance().password}},
            [answer](const Json&) {
                if (OnLoginSuccess.Empty()) return;
                Instance().SetResultInfo(answer);
                if (RememberMe()) {
                    Storage::DeleteKey(kCustomIdKey);
                    Send("LinkCustomID", {{"CustomId", CustomId()}, {"ForceLink", Instance().forceLink}}, {}, {});
                }
                SetAuthType(EAuthType::EmailAndPassword);
                OnLoginSuccess.Raise(answer);
            },
            [](const PlayFabError& error) {
                Instance().SetErrorInfo();
                OnLoginError.Raise(error);
            });
    });
}

void AuthService::UnlinkSilentAuth() {
    // Logs in silently first so that the unlink goes out for that account, then removes the same
    // kind of id that SilentlyAuthenticate used, chosen by the same setting. A failed login sends
    // nothing more.
    SilentlyAuthenticate([](const LoginResult* login) {
        if (!login) return;
        if (ServiceSettings::UseCustomIdAsDefault())
            Send("UnlinkCustomID", {{"CustomId", CustomId()}}, {}, {});
        else
            Send("UnlinkAndroidDeviceID", {{"AndroidDeviceId", CustomId()}}, {}, {});
    });
}

void AuthService::SetResultInfo(const LoginResult& answer) {
    PlayFabId = answer.PlayFabId;
    SessionTicket = answer.SessionTicket;
    isLoggedIn = true;
    isRequestCompleted = true;
}

// The PlayFab id and ticket of an earlier successful login stay as they are; isLoggedIn tells
// whether the latest attempt worked.
void AuthService::SetErrorInfo() {
    isLoggedIn = false;
    isRequestCompleted = true;
}

// Clearing isRequestCompleted as well separates "no answer yet" from "answered with an error",
// where only isLoggedIn is false.
void AuthService::Reset() {
    isLoggedIn = false;
    isRequestCompleted = false;
}

// With the custom id gone, the next CustomId() call makes a new one, so a later silent login no
// longer finds the old account by it. The stored login type and the setup-name flag are kept.
void AuthService::ClearData() {
    Storage::DeleteKey(kRememberMeKey);
    Storage::DeleteKey(kCustomIdKey);
}

// ---- requests after a login ----

void AuthService::Send(const char* request, Json body, std::function<void(const Json&)> onResult,
                       ErrorCallback onError) {
    auto& client = Backend();
    client.Call(client.MainSession(), request, std::move(body), std::move(onResult), std::move(onError));
}

void AuthService::UpdatePlayerStatistics(const std::string& nameTable, int value) {
    // One request carries both boards: with table "Score" and country code "VN", the same value
    // goes to "Score" and "Score_VN".
    Json statistics =
        Json::array({{{"StatisticName", nameTable}, {"Value", value}},
                     {{"StatisticName", nameTable + "_" + LoginResultModel::countryCode}, {"Value", value}}});
    Send(
        "UpdatePlayerStatistics", {{"Statistics", std::move(statistics)}},
        [](const Json&) { OnUpdatePlayerStatisticsSuccess.Raise(); },
        [](const PlayFabError& error) { OnUpdatePlayerStatisticsError.Raise(error); });
}

void AuthService::UpdateUserTitleDisplayName(const std::string& name) {
    Send(
        "UpdateUserTitleDisplayName", {{"DisplayName", name}},
        [](const Json& data) { OnUpdateUserTitleDisplayNameSuccess.Raise(platform::backend::ReadDisplayName(data)); },
        [](const PlayFabError& error) { OnUpdateUserTitleDisplayNameError.Raise(error); });
}

void AuthService::RequestLeaderboard(const std::string& nameTable, const ResultCallback<LeaderboardResult>& onResult,
                                     ErrorCallback onError, int startPosition, int maxResultQuery) {
    // Positions count from 0, so a start of 100 with a maximum of 100 asks for positions 100 to
    // 199.
    Send(
        "GetLeaderboard",
        {{"StatisticName", nameTable},
         {"StartPosition", startPosition},
         {"MaxResultsCount", maxResultQuery},
         {"ProfileConstraints", {{"ShowDisplayName", true}, {"ShowLocations", true}}}},
        [onResult](const Json& data) {
            if (onResult) onResult(platform::backend::ReadLeaderboard(data));
        },
        std::move(onError));
}

void AuthService::GetStatistic(const std::string& playerId, const std::string& nameTable,
                               const ResultCallback<LeaderboardResult>& onResult, ErrorCallback onError) {
    // The page is centred on the player, so a size of 1 leaves just that player's entry.
    Send(
        "GetLeaderboardAroundPlayer", {{"PlayFabId", playerId}, {"StatisticName", nameTable}, {"MaxResultsCount", 1}},
        [onResult](const Json& data) {
            if (onResult) onResult(platform::backend::ReadLeaderboard(data));
        },
        std::move(onError));
}

void AuthService::GetUserData(const ResultCallback<UserDataResult>& onResult, ErrorCallback onError) {
    Send(
        "GetUserData", Json::object(),
        [onResult](const Json& data) {
            // The callback was captured by copy, since the caller's reference may be gone when the
            // answer comes; it may also be empty.
            if (onResult) onResult(platform::backend::ReadUserData(data));
        },
        std::move(onError));
}

void AuthService::WriteEntries(const std::vector<std::pair<std::string, std::string>>& entries,
                               UserDataPermission permission, ResultCallback<Json> onResult, ErrorCallback onError,
                               const std::shared_ptr<platform::backend::Session>& session) {
    // Entries are keyed by name, so if a key appears twice the later value is the one sent.
    Json data = Json::object();
    for (const auto& [key, value] : entries)
        data[key] = value;
    auto& client = Backend();
    // Calls the client directly because Send is tied to the main session, and this write may
    // belong to another one.
    client.Call(
        session ? session : client.MainSession(), "UpdateUserData",
        {{"Data", std::move(data)}, {"Permission", permission == UserDataPermission::Public ? "Public" : "Private"}},
        std::move(onResult), std::move(onError));
}

void AuthService::LinkFacebook(const std::string& token, ResultCallback<Json> onResult, ErrorCallback onError) {
    // Goes out on the main session, so the token is linked to the account logged in there.
    Send("LinkFacebookAccount", {{"AccessToken", token}}, std::move(onResult), std::move(onError));
}

void AuthService::GetPlayFabIDsFromFacebook(const std::vector<std::string>& ids, ResultCallback<Json> onResult,
                                            ErrorCallback onError) {
    Send("GetPlayFabIDsFromFacebookIDs", {{"FacebookIDs", ids}}, std::move(onResult), std::move(onError));
}

} // namespace Tamsel::GameService
