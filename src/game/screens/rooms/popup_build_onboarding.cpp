/*
 * Starts a timer at each showing that returns to gameplay after three seconds, first killing one
 * left from an earlier showing.
 */
#include "game/screens/rooms/popup_build_onboarding.h"

#include "engine/content/type.h"
#include "game/flow/game_manager.h"

namespace game {

ENGINE_TYPE(PopupBuildOnboarding, Popup)

void PopupBuildOnboarding::BeforeShow() {
    Popup::BeforeShow();
    back_.Kill();
    back_ = Timers().After(kSecondsShown, [] {
        if (auto* flow = GameManager::Instance()) flow->ReturnGameplay();
    });
}

} // namespace game
