#pragma once
/// The platform's game-services sign-in, as this desktop stands in for it. A small dialog picks an account of
/// the backend's sign-in accounts (with its password) or creates one; the backend then hands out a single-use
/// server access code, which the game's backend login redeems. Knowing an account's name is not enough to use
/// it. The password is kept in memory for the run only, so later sign-ins of the same run need no dialog;
/// nothing of it, nor any code, is stored or logged.
#include "platform/backend/client.h"

#include <functional>
#include <optional>
#include <string>

namespace platform::backend {

class GamesSignIn {
public:
    enum class Status { Success, Canceled, Failed };

    struct Choice {
        std::string accountName;
        std::string password;
        bool create = false;
    };
    /// Shows the account dialog; calls `answer` once with the player's choice, or with none when cancelled.
    /// `problem` is empty the first time and holds the backend's refusal when the dialog is shown again.
    using Dialog = std::function<void(const std::string& problem, std::function<void(std::optional<Choice>)> answer)>;

    /// Puts another dialog in place of SignInDialog (tests); an empty one brings SignInDialog back.
    static void SetDialog(Dialog dialog);
    /// Readies the client; nothing to do on this desktop.
    static void Activate() {}
    /// The silent sign-in: succeeds when an account was chosen earlier in this run.
    static void Authenticate(const std::function<void(Status)>& done);
    /// The dialog. A refused choice shows it again with the reason; cancelling ends with Canceled.
    static void ManuallyAuthenticate(std::function<void(Status)> done);
    /// A fresh single-use code for the signed-in account, or an empty text when there is none.
    static void RequestServerSideAccess(bool forceRefresh, const std::function<void(std::string code)>& done);
    /// Forgets the account of this run (tests).
    static void SignOut();
};

} // namespace platform::backend
