#pragma once
/// The cloud backup's way in. The platform's game services sign the player in (silently, else with their
/// dialog) and hand out a single-use access code; the backup redeems it for a backend login of its own, in a
/// session apart from the game's, so the leaderboard account is never switched by a backup.
///
/// The settings screen's backup button calls BackupDataController::Login(); Observer::ActionLoginDone tells
/// how it went.
#include "game/state/singleton.h"

#include <memory>
#include <string>

namespace engine {
template <class T> class Type;
}
namespace platform::backend {
class Session;
struct Error;
} // namespace platform::backend

namespace game::BackupData {

/// Talks to the platform's game services.
class BackupDataLoginManager final : public SingletonDontDestroy<BackupDataLoginManager> {
public:
    static void Describe(engine::Type<BackupDataLoginManager>& type);

    /// Reports only through Observer::ActionLoginAccountSuccess(code) or ActionLoginAccountFail.
    void LoginGooglePlayGames();

    void Start() override;

private:
    void RequestCode();
};

/// Turns the access code into the backup's backend login.
class BackupDataController final : public SingletonDontDestroy<BackupDataController> {
public:
    static void Describe(engine::Type<BackupDataController>& type);

    void Login();
    void LoginSuccess(const std::string& token);
    void LoginFail() {}

    /// The backup's own backend session, signed in by the last successful Login.
    [[nodiscard]] const std::shared_ptr<platform::backend::Session>& Session() const { return session_; }

private:
    void OnLoginSuccess();
    void OnLoginGoogleSuccess();
    void OnLoginFailure(const platform::backend::Error& error);

    /// The last access code. Held for the one login it is good for, never stored.
    std::string _token;
    std::shared_ptr<platform::backend::Session> session_;
};

} // namespace game::BackupData
