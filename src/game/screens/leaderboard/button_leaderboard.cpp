/*
 * Turns a press on the leaderboard button into a silent sign-in, then opens either the leaderboard
 * or the name entry that leads to it. A press blocks the screen, checks the network and starts the
 * sign-in; the answer comes back through static login events, subscribed while the component is
 * enabled. The waiting_ flag ties the steps together: the press raises it, each way out lowers it,
 * and answers that come while it is down are ignored. Two free functions read the country and the
 * Facebook link out of the answer.
 */
#include "game/screens/leaderboard/button_leaderboard.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/localization.h"
#include "game/screens/home/home_screens.h"
#include "game/screens/leaderboard/message_popups.h"
#include "game/screens/leaderboard/popup_enter_name.h"
#include "game/screens/leaderboard/popup_leaderboard.h"
#include "game/screens/popup_controller.h"
#include "game/screens/screen_actions.h"
#include "game/state/data.h"
#include "tamsel/util/c_network.h"

namespace Tamsel::GameService {

using game::PopupController;

void ButtonLeaderboard::Describe(engine::Type<ButtonLeaderboard>& type) {
    type.Field("button", &ButtonLeaderboard::button)
        .Field("nameTable", &ButtonLeaderboard::nameTable)
        .Field("postLevelAfterSetup", &ButtonLeaderboard::postLevelAfterSetup)
        .Method("OnButtonClicked", &ButtonLeaderboard::OnButtonClicked);
}
ENGINE_TYPE(ButtonLeaderboard, engine::Component)

std::string CountryOfLogin(const LoginResult& answer, bool readStoredRecord) {
    // Of several locations the last one wins. The stored record, when asked for and readable,
    // overrides it if it holds a country code.
    std::string country;
    if (answer.Profile)
        for (const auto& location : answer.Profile->Locations)
            country = location.CountryCode;
    if (!readStoredRecord) return country;
    const auto record = answer.UserData.find(InternalConfig::kKey);
    if (record == answer.UserData.end()) return country;
    // The country is assigned only after both the parse and the conversion succeed, so a broken
    // record leaves the location's value in place.
    try {
        const auto config = nlohmann::json::parse(record->second.Value).get<InternalConfig>();
        if (config.countryCode) country = *config.countryCode;
    } catch (const std::exception&) {
        engine::Log::Warn("the stored public record does not read; the country comes from the location");
    }
    return country;
}

bool HasFacebookLink(const LoginResult& answer) {
    if (!answer.Profile) return false;
    for (const auto& linked : answer.Profile->LinkedAccounts)
        if (linked.Platform == "Facebook") return true;
    return false;
}

void ButtonLeaderboard::Start() { Setup(); }

void ButtonLeaderboard::Setup() {
    PopupController* popups = PopupController::Instance();
    if (!popups) return;
    popupLeaderboard = popups->Get<PopupLeaderboard>();
    popupEnterName = popups->Get<PopupEnterName>();
    popupNoInternet = popups->Get<PopupNoInternet>();
    popupNotification = popups->Get<PopupNotification>();
    popupBlock = popups->Get<game::PopupBlock>();
}

void ButtonLeaderboard::OnEnable() {
    AuthService::Instance().infoRequestParams = ServiceSettings::InfoRequestParams();
    engine::Handle<ButtonLeaderboard> self(this);
    // Both actions are kept in members because OnDisable removes these same objects. They hold a
    // handle, so a call after the component is gone does nothing.
    onLogin_ = MakeAction<const LoginResult&>([self](const LoginResult& answer) {
        if (self) self->AuthServiceOnLoginSuccess(answer);
    });
    onError_ = MakeAction<const PlayFabError&>([self](const PlayFabError& error) {
        if (self) self->AuthServiceOnError(error);
    });
    AuthService::OnLoginSuccess.Add(onLogin_);
    AuthService::OnLoginError.Add(onError_);
}

void ButtonLeaderboard::OnDisable() {
    AuthService::OnLoginSuccess.Remove(onLogin_);
    AuthService::OnLoginError.Remove(onError_);
    // Home went away while the sign-in ran: its answer will not be heard, so nothing may stay blocked.
    if (waiting_) {
        waiting_ = false;
        if (engine::Button* b = button.Get()) b->interactable = true;
        HideBlock();
    }
}

void ButtonLeaderboard::OnButtonClicked() {
    if (waiting_) return;
    game::PlayClickSound();
    // Setup stores nothing when there is no popup controller yet, so the popups are looked up
    // again while the block popup is unknown.
    if (!popupBlock) Setup();
    waiting_ = true;
    if (engine::Button* b = button.Get()) b->interactable = false;
    if (PopupController* popups = PopupController::Instance()) popups->Show<game::PopupBlock>();
    engine::Handle<ButtonLeaderboard> self(this);
    C::Network::CheckConnection([self](C::Network::ENetworkStatus status) {
        if (!self) return;
        // The button can be pressed again from here, but waiting_ stays set through the sign-in,
        // so a second press still returns at the top of OnButtonClicked.
        if (engine::Button* b = self->button.Get()) b->interactable = true;
        if (status == C::Network::ENetworkStatus::Connected) {
            AuthService::Instance().infoRequestParams = ServiceSettings::InfoRequestParams();
            AuthService::Instance().Authenticate(EAuthType::Silent);
            return;
        }
        self->waiting_ = false;
        if (PopupController* popups = PopupController::Instance()) popups->Show<PopupNoInternet>();
        self->HideBlock();
    });
}

void ButtonLeaderboard::HideBlock() {
    if (PopupController* popups = PopupController::Instance()) popups->Hide<game::PopupBlock>();
}

void ButtonLeaderboard::ShowLoginFailure(const std::string& code) {
    waiting_ = false;
    if (PopupNotification* notification = popupNotification.Get()) {
        notification->Message(engine::Localization::Translate("Screen/Leaderboard/LoginFailed", {{"value", code}}));
        if (PopupController* popups = PopupController::Instance()) popups->Show<PopupNotification>();
    }
    HideBlock();
}

void ButtonLeaderboard::AuthServiceOnLoginSuccess(const LoginResult& answer) {
    // Only the sign-in this button asked for opens its screens; another one (a start-up sign-in) must not
    // pop the name entry up over whatever the player is doing.
    if (!waiting_) return;
    if (!answer.Profile) {
        engine::Log::Warn("the sign-in answer carries no player profile");
        ShowLoginFailure("NoProfile");
        return;
    }
    waiting_ = false;
    HideBlock();
    // A new account, or one whose name was never completed, goes to the name entry. For it the
    // stored record is not read and the country comes from the location alone.
    const bool named = !answer.NewlyCreated && AuthService::IsCompleteSetupName();
    const std::string country = CountryOfLogin(answer, named);
    LoginResultModel::Init(answer.Profile->PlayerId, answer.Profile->DisplayName, country, HasFacebookLink(answer));
    game::Data::SetPlayerId(answer.Profile->PlayerId);
    PopupController* popups = PopupController::Instance();
    if (!popups) return;
    if (named) {
        popups->Show<PopupLeaderboard>();
        return;
    }
    popups->Show<PopupEnterName>();
    // Stays an empty function unless postLevelAfterSetup is set; then the level is read when the
    // function is called, not now.
    std::function<int()> score;
    if (postLevelAfterSetup) score = [] { return game::Data::CurrentLevel(); };
    if (PopupEnterName* entry = popupEnterName.Get())
        entry->Init(nameTable, score, [] {
            // Looks the controller up again and captures nothing, so finishing the name entry does
            // not depend on this button still being there.
            if (PopupController* p = PopupController::Instance()) {
                p->Hide<PopupEnterName>();
                p->Show<PopupLeaderboard>();
            }
        });
}

void ButtonLeaderboard::AuthServiceOnError(const PlayFabError& error) {
    // Errors of sign-ins this button did not ask for are dropped, just as their successes are.
    if (!waiting_) return;
    ShowLoginFailure(error.Name());
}

} // namespace Tamsel::GameService
