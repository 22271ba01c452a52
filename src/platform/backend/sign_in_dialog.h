#pragma once
/// The account dialog of the game-services sign-in (content: prefabs/sign_in/dialog.yaml): an account name, a
/// hidden password, "Sign in" for an existing account, "New account" to make one, and the close button to cancel.
/// It stands above every screen until it answers. GamesSignIn shows it unless a test puts its own dialog in.
#include "platform/backend/games_sign_in.h"

#include <functional>
#include <optional>
#include <string>

namespace platform::backend {

class SignInDialog {
public:
    static constexpr const char* kTemplate = "prefabs/sign_in/dialog.yaml";
    /// Shows the dialog with `problem` under the fields; `answer` gets the choice, or none when cancelled.
    static void Show(const std::string& problem, std::function<void(std::optional<GamesSignIn::Choice>)> answer);
    [[nodiscard]] static bool IsShowing();
};

} // namespace platform::backend
