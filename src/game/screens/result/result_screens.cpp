#include "engine/content/type.h"
#include "game/flow/level_controller.h"
#include "game/screens/result/popup_lose.h"
#include "game/screens/result/popup_win.h"
#include "game/state/game_config.h"
#include "game/state/observer.h"

namespace game {

ENGINE_TYPE(PopupWin, Popup)
ENGINE_TYPE(PopupHeart, Popup)

void PopupWin::SetupMoneyWin(int bonusMoney) { moneyWin_ = bonusMoney + LevelController::Game().winLevelMoney; }

void PopupWin::BeforeShow() {
    Popup::BeforeShow();
    Observer::OnShowPopupWin.Raise();
}

ENGINE_TYPE(PopupLose, Popup)

void PopupLose::BeforeShow() {
    Popup::BeforeShow();
    Observer::OnShowPopupLose.Raise();
}

} // namespace game
