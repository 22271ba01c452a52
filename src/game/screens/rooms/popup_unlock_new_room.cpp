/*
 * Hands the tap on to the game flow, which returns home; without a GameManager the tap does
 * nothing.
 */
#include "game/screens/rooms/popup_unlock_new_room.h"

#include "engine/content/type.h"
#include "game/flow/game_manager.h"

namespace game {

void PopupUnlockNewRoom::Describe(engine::Type<PopupUnlockNewRoom>& type) {
    type.Method("OnClickTapToContinue", &PopupUnlockNewRoom::OnClickTapToContinue);
}
ENGINE_TYPE(PopupUnlockNewRoom, Popup)

void PopupUnlockNewRoom::OnClickTapToContinue() {
    if (auto* flow = GameManager::Instance()) flow->ReturnHome();
}

} // namespace game
