#include "game/screens/home/home_screens.h"

#include "engine/content/type.h"
#include "game/screens/home/popup_home.h"
#include "game/screens/in_game/popup_transition.h"
#include "game/screens/popup_controller.h"

namespace game {

ENGINE_TYPE(PopupBackground, Popup)
ENGINE_TYPE(PopupDailyReward, Popup)

void PopupHome::Describe(engine::Type<PopupHome>& type) { type.Method("OnClickPlay", &PopupHome::OnClickPlay); }
ENGINE_TYPE(PopupHome, Popup)

void PopupHome::OnClickPlay() {
    if (auto* popups = PopupController::Instance()) popups->Show<PopupTransition>();
}

} // namespace game
