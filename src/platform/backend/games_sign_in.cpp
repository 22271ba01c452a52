/*
 * Obtains sign-in codes from the backend for an account the player picks in a dialog.
 * ManuallyAuthenticate shows the dialog, tests the choice by asking for a code and, on success,
 * remembers the account in a static State. Authenticate only looks whether one is remembered, and
 * RequestServerSideAccess uses it to ask for a new code. Answers come through Client callbacks, so
 * they need Client::Pump to be called. State has no lock, so these functions belong on the thread
 * that pumps.
 */
#include "platform/backend/games_sign_in.h"

#include "platform/backend/sign_in_dialog.h"

#include <memory>

namespace platform::backend {

namespace {

struct State {
    GamesSignIn::Dialog dialog;
    std::optional<GamesSignIn::Choice> account; // chosen in this run
};

State& Current() {
    static State state;
    return state;
}

/// Asks the backend for a code with `choice`; `done` gets the code or the refusal.
void AskForCode(const GamesSignIn::Choice& choice,
                const std::function<void(std::string code, const Error* error)>& done) {
    auto& client = Client::Instance();
    // A session of its own: the sign-in accounts are not the game's player.
    client.Call(
        std::make_shared<Session>(), "SignInForCode",
        {{"AccountName", choice.accountName}, {"Password", choice.password}, {"Create", choice.create}},
        [done](const Json& data) {
            // A missing or non-text code is reported as an error, so a null error pointer means
            // that a code text came.
            const auto code = data.value("ServerAuthCode", Json());
            if (code.is_string())
                done(code.get<std::string>(), nullptr);
            else {
                const Error error(ErrorCode::InternalError, "The backend gave no code");
                done({}, &error);
            }
        },
        [done](const Error& error) { done({}, &error); });
}

void ShowDialog(const std::string& problem, const std::shared_ptr<std::function<void(GamesSignIn::Status)>>& done) {
    auto& state = Current();
    // A copy, so the dialog being run stays whole if SetDialog replaces the stored one meanwhile.
    const GamesSignIn::Dialog dialog = state.dialog ? state.dialog : GamesSignIn::Dialog(&SignInDialog::Show);
    dialog(problem, [done](std::optional<GamesSignIn::Choice> choice) {
        if (!choice) {
            (*done)(GamesSignIn::Status::Canceled);
            return;
        }
        const GamesSignIn::Choice chosen = *choice;
        // The choice is checked at once: a wrong password or a taken name brings the dialog back.
        AskForCode(chosen, [done, chosen](const std::string&, const Error* error) {
            if (error) {
                // Without a backend there is nothing the player could correct, so the dialog does
                // not return.
                if (error->Is(ErrorCode::ServiceUnavailable)) {
                    (*done)(GamesSignIn::Status::Failed);
                    return;
                }
                ShowDialog(error->message, done);
                return;
            }
            auto account = chosen;
            // The account exists now; asking again with create still set would be refused because
            // the name is taken.
            account.create = false;
            Current().account = account;
            (*done)(GamesSignIn::Status::Success);
        });
    });
}

} // namespace

void GamesSignIn::SetDialog(Dialog dialog) { Current().dialog = std::move(dialog); }

void GamesSignIn::Authenticate(const std::function<void(Status)>& done) {
    if (done) done(Current().account ? Status::Success : Status::Failed);
}

void GamesSignIn::ManuallyAuthenticate(std::function<void(Status)> done) {
    // An empty callback becomes one that does nothing, because ShowDialog calls it without a test.
    // The shared pointer lets a repeated dialog reuse it.
    ShowDialog({}, std::make_shared<std::function<void(Status)>>(done ? std::move(done) : [](Status) {}));
}

void GamesSignIn::RequestServerSideAccess(bool, const std::function<void(std::string code)>& done) {
    const auto& account = Current().account;
    if (!account) {
        if (done) done({});
        return;
    }
    // The error is dropped here: a refusal reaches the caller as an empty code.
    AskForCode(*account, [done](std::string code, const Error*) {
        if (done) done(std::move(code));
    });
}

void GamesSignIn::SignOut() { Current().account.reset(); }

} // namespace platform::backend
