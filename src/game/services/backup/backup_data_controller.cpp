/*
 * Signing in here is a chain of callbacks. A platform sign-in leads to a request for an access
 * code, the code travels through an Observer event to the controller, and the controller redeems
 * it for a backend login in a session it owns. The two components share no state: the events are
 * the only way an outcome gets from one to the other, so the controller subscribes before it
 * starts the sign-in.
 */
#include "game/services/backup/backup_data_controller.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "game/state/observer.h"
#include "platform/backend/client.h"
#include "platform/backend/games_sign_in.h"
#include "tamsel/backend/auth_service.h"

namespace game::BackupData {

using platform::backend::GamesSignIn;

void BackupDataLoginManager::Describe(engine::Type<BackupDataLoginManager>&) {}
ENGINE_TYPE(BackupDataLoginManager, engine::Component)

void BackupDataLoginManager::Start() { GamesSignIn::Activate(); }

void BackupDataLoginManager::LoginGooglePlayGames() {
    // The sign-in's answers come through the backend client, which delivers only while it is pumped.
    (void)Tamsel::GameService::Backend();
    // The callbacks may run after this component is gone, so they hold a handle instead of a bare
    // this and test it before use.
    engine::Handle<BackupDataLoginManager> self(this);
    GamesSignIn::Authenticate([self](GamesSignIn::Status status) {
        if (!self) return;
        if (status == GamesSignIn::Status::Success) {
            engine::Log::Info("Login with Google Play games successful.");
            self->RequestCode();
            return;
        }
        // Reached when the first attempt ends in anything but Success. The failure event waits for
        // this second attempt, so a player who signs in by hand still goes on to RequestCode.
        GamesSignIn::ManuallyAuthenticate([self](GamesSignIn::Status manual) {
            if (!self) return;
            if (manual == GamesSignIn::Status::Success) {
                self->RequestCode();
                return;
            }
            engine::Log::Info("Login Unsuccessful");
            Observer::ActionLoginAccountFail.Raise();
        });
    });
}

void BackupDataLoginManager::RequestCode() {
    // The callback captures nothing and speaks only through events, so it needs no handle. An
    // empty code counts as a failure and never reaches the backend.
    GamesSignIn::RequestServerSideAccess(true, [](const std::string& code) {
        if (code.empty()) {
            Observer::ActionLoginAccountFail.Raise();
            return;
        }
        Observer::ActionLoginAccountSuccess.Raise(code);
    });
}

void BackupDataController::Describe(engine::Type<BackupDataController>&) {}
ENGINE_TYPE(BackupDataController, engine::Component)

void BackupDataController::Login() {
    // Assigned, not added: however often the button is pressed, one code makes one backend login.
    Observer::ActionLoginAccountSuccess.Clear();
    Observer::ActionLoginAccountSuccess.Subscribe(this, &BackupDataController::LoginSuccess);
    Observer::ActionLoginAccountFail.Clear();
    Observer::ActionLoginAccountFail.Subscribe(this, &BackupDataController::LoginFail);
    if (BackupDataLoginManager* manager = BackupDataLoginManager::Instance())
        manager->LoginGooglePlayGames();
    else
        engine::Log::Error("the backup has no game-services sign-in on this screen");
}

void BackupDataController::LoginSuccess(const std::string& token) {
    _token = token;
    // Made for the first code and reused afterwards, so a pointer taken earlier from Session()
    // still refers to the session that later logins use. Until that first code arrives, Session()
    // is null.
    if (!session_) session_ = std::make_shared<platform::backend::Session>();
    session_->Clear();
    engine::Handle<BackupDataController> self(this);
    Tamsel::GameService::Backend().Call(
        session_, "LoginWithGooglePlayGamesServices",
        {{"TitleId", platform::backend::Client::TitleId()}, {"ServerAuthCode", token}, {"CreateAccount", true}},
        [self](const nlohmann::json&) {
            if (self) self->OnLoginSuccess();
        },
        [self](const platform::backend::Error& error) {
            if (self) self->OnLoginFailure(error);
        });
}

void BackupDataController::OnLoginSuccess() { OnLoginGoogleSuccess(); }

void BackupDataController::OnLoginGoogleSuccess() {
    // The code was single-use and is spent; keeping it would only keep a credential around.
    _token.clear();
    Observer::ActionLoginDone.Raise(true);
}

// A refused code is dropped just like a redeemed one, so another try has to start again from
// Login() and fetch a new code.
void BackupDataController::OnLoginFailure(const platform::backend::Error& error) {
    _token.clear();
    engine::Log::Warn("the backup's sign-in was refused: {}", error.message);
    Observer::ActionLoginDone.Raise(false);
}

} // namespace game::BackupData
