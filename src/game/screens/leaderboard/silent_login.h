#pragma once
/// The sign-in at the start of a run, so the level reached reaches the leaderboard from the first level on,
/// without the player opening it first. PlayfabSilentLogin signs in; SilentLogin fills the snapshot of the
/// signed-in player from the answer, with the country the player chose.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "tamsel/backend/auth_service.h"
#include "tamsel/core/action.h"

namespace engine {
template <class T> class Type;
}

namespace Tamsel::GameService {

class PlayfabSilentLogin final : public engine::Component {
public:
    engine::Event<const LoginResult&> onLoginSuccess;

    static void Describe(engine::Type<PlayfabSilentLogin>& type);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Action<const LoginResult&> listener_;
    Action<const PlayFabError&> errorListener_;
};

class SilentLogin final : public engine::Component {
public:
    engine::Handle<PlayfabSilentLogin> playfabSilentLogin;

    static void Describe(engine::Type<SilentLogin>& type);

    void Awake() override;
    void OnLoginSuccess(const LoginResult& answer);
};

} // namespace Tamsel::GameService
