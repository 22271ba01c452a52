#include "game/screens/leaderboard/silent_login.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/screens/leaderboard/button_leaderboard.h"

namespace Tamsel::GameService {

void PlayfabSilentLogin::Describe(engine::Type<PlayfabSilentLogin>&) {}
ENGINE_TYPE(PlayfabSilentLogin, engine::Component)

void PlayfabSilentLogin::OnEnable() {
    AuthService::Instance().infoRequestParams = ServiceSettings::InfoRequestParams();
    engine::Handle<PlayfabSilentLogin> self(this);
    listener_ = MakeAction<const LoginResult&>([self](const LoginResult& answer) {
        if (self) self->onLoginSuccess.Raise(answer);
    });
    // Offline at start-up is no fault: the leaderboard button signs in again when the player asks for it.
    errorListener_ = MakeAction<const PlayFabError&>(
        [](const PlayFabError& error) { engine::Log::Info("the start-up sign-in failed: {}", error.Name()); });
    AuthService::OnLoginSuccess.Add(listener_);
    AuthService::OnLoginError.Add(errorListener_);
}

// Only a player who has named themself for the leaderboard has a level to post; a new player's account is
// made when they first open it.
void PlayfabSilentLogin::Start() {
    if (AuthService::IsCompleteSetupName()) AuthService::Instance().Authenticate(EAuthType::Silent);
}

void PlayfabSilentLogin::OnDisable() {
    AuthService::OnLoginSuccess.Remove(listener_);
    AuthService::OnLoginError.Remove(errorListener_);
}

void SilentLogin::Describe(engine::Type<SilentLogin>&) {}
ENGINE_TYPE(SilentLogin, engine::Component)

void SilentLogin::Awake() {
    playfabSilentLogin = GetComponent<PlayfabSilentLogin>();
    if (PlayfabSilentLogin* login = playfabSilentLogin.Get()) {
        login->onLoginSuccess.Clear();
        login->onLoginSuccess.Subscribe(this, &SilentLogin::OnLoginSuccess);
    }
}

void SilentLogin::OnLoginSuccess(const LoginResult& answer) {
    if (!answer.Profile) {
        engine::Log::Warn("the start-up sign-in answer carries no player profile");
        return;
    }
    // The country the player chose, as the leaderboard button reads it, so level posts reach that board.
    const bool named = !answer.NewlyCreated && AuthService::IsCompleteSetupName();
    LoginResultModel::Init(answer.Profile->PlayerId, answer.Profile->DisplayName, CountryOfLogin(answer, named),
                           HasFacebookLink(answer));
}

} // namespace Tamsel::GameService
