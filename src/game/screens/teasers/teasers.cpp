/*
 * Three teaser popups share the same two answers: refusing plays the click sound and hides the
 * teaser, while going on clears the popups and opens the advertised screen. Each destination is
 * shown with a callback that hides the current level and switches off the gameplay environment, so
 * the level is put out of sight rather than ended here. The callbacks capture nothing and look up
 * the controllers when they run, so they do not depend on the teaser still existing.
 */
#include "game/screens/teasers/teasers.h"

#include "engine/content/type.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/screens/challenge/challenge_screens.h"
#include "game/screens/popup_controller.h"
#include "game/screens/screen_actions.h"
#include "game/screens/settings/popup_ui.h"
#include "game/screens/shop/popup_shop.h"
#include "game/screens/wheel/popup_lucky_wheel.h"

namespace game {

void PopupShopItemNotify::Describe(engine::Type<PopupShopItemNotify>& type) {
    type.Method("OnClickBtnGo", &PopupShopItemNotify::OnClickBtnGo)
        .Method("OnClickBtnNoThanks", &PopupShopItemNotify::OnClickBtnNoThanks);
}
ENGINE_TYPE(PopupShopItemNotify, Popup)

void PopupShopItemNotify::OnClickBtnGo() {
    PlayClickSound();
    auto* popups = PopupController::Instance();
    // With no controller the teaser stays open, since nothing has been hidden yet.
    if (!popups) return;
    // Must come before the Show calls, or it would take down the screens just opened.
    popups->HideAll();
    popups->Show<PopupUI>();
    popups->Show<PopupShop>([] {
        GameManager* flow = GameManager::Instance();
        // Here the level is reached through the game manager, so without one neither the level nor
        // the environment is touched; the other two teasers fetch the level controller on its own.
        if (!flow) return;
        if (LevelController* levels = flow->levelController.Get()) levels->HideCurrentLevel();
        SetActive(flow->gameplayEnvironment, false);
    });
}

void PopupShopItemNotify::OnClickBtnNoThanks() {
    PlayClickSound();
    Hide();
}

void PopupLuckyWheelNotify::Describe(engine::Type<PopupLuckyWheelNotify>& type) {
    type.Method("OnClickGo", &PopupLuckyWheelNotify::OnClickGo)
        .Method("OnClickNoThanks", &PopupLuckyWheelNotify::OnClickNoThanks);
}
ENGINE_TYPE(PopupLuckyWheelNotify, Popup)

void PopupLuckyWheelNotify::OnClickGo() {
    PlayClickSound();
    PopupController* popups = PopupController::Instance();
    if (!popups) return;
    popups->HideAll();
    ShowTopBar();
    popups->Show<PopupLuckyWheel>([] {
        if (auto* levels = LevelController::Instance()) levels->HideCurrentLevel();
        if (auto* flow = GameManager::Instance())
            if (auto* environment = flow->gameplayEnvironment.Get()) environment->SetActive(false);
    });
}

void PopupLuckyWheelNotify::OnClickNoThanks() {
    PlayClickSound();
    Hide();
}
void PopupChallengeNotify::Describe(engine::Type<PopupChallengeNotify>& type) {
    type.Method("OnClickGo", &PopupChallengeNotify::OnClickGo)
        .Method("OnClickNoThanks", &PopupChallengeNotify::OnClickNoThanks);
}
ENGINE_TYPE(PopupChallengeNotify, Popup)

void PopupChallengeNotify::OnClickGo() {
    PlayClickSound();
    PopupController* popups = PopupController::Instance();
    if (!popups) return;
    popups->HideAll();
    popups->Show<PopupChallenge>([] {
        if (auto* levels = LevelController::Instance()) levels->HideCurrentLevel();
        if (auto* flow = GameManager::Instance()) SetActive(flow->gameplayEnvironment, false);
    });
}

void PopupChallengeNotify::OnClickNoThanks() {
    PlayClickSound();
    Hide();
}

} // namespace game
