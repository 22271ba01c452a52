#pragma once
/// The home screen's leaderboard button: checks the connection, signs in silently, and opens the name entry on a
/// first visit (or for a new account), else the leaderboard. A blocking screen covers the game while it waits.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "tamsel/backend/auth_service.h"
#include "tamsel/core/action.h"

#include <functional>
#include <string>

namespace engine {
class Button;
template <class T> class Type;
} // namespace engine

namespace game {
class PopupBlock;
}

namespace Tamsel::GameService {

class PopupEnterName;
class PopupLeaderboard;
class PopupNotification;
class PopupNoInternet;

class ButtonLeaderboard final : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    /// The statistic the name entry posts to.
    std::string nameTable = "RANK_LEVEL";
    /// Posts the level reached right after the name set-up, so the player finds themself on the board at once.
    bool postLevelAfterSetup = true;

    static void Describe(engine::Type<ButtonLeaderboard>& type);

    void Setup();
    void OnButtonClicked();
    void AuthServiceOnLoginSuccess(const LoginResult& answer);
    void AuthServiceOnError(const PlayFabError& error);

    /// A click is being answered: the connection check or the sign-in runs.
    [[nodiscard]] bool Waiting() const { return waiting_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLoginFailure(const std::string& code);
    void HideBlock();

    engine::Handle<PopupLeaderboard> popupLeaderboard;
    engine::Handle<PopupEnterName> popupEnterName;
    engine::Handle<PopupNoInternet> popupNoInternet;
    engine::Handle<PopupNotification> popupNotification;
    engine::Handle<game::PopupBlock> popupBlock;
    Action<const LoginResult&> onLogin_;
    Action<const PlayFabError&> onError_;
    bool waiting_ = false;
};

/// The country a login answer gives: the backend's last recorded location, or, for a returning player who has
/// set up a name, the country of the stored public record. Outside input, so an unreadable record is ignored.
[[nodiscard]] std::string CountryOfLogin(const LoginResult& answer, bool readStoredRecord);
/// The answer's profile has a linked social account.
[[nodiscard]] bool HasFacebookLink(const LoginResult& answer);

} // namespace Tamsel::GameService
