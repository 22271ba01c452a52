#include "game/screens/screen_actions.h"

#include "game/feedback/sound/sound_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/screens/settings/popup_ui.h"

namespace game {

void PlayClickSound() {
    if (auto* sound = SoundController::Instance()) sound->PlayFX(SoundType::SFX_Click_Button);
}

void ShowTopBar() {
    if (auto* popups = PopupController::Instance()) popups->Show<PopupUI>();
}

void HideTopBar() {
    if (auto* popups = PopupController::Instance()) popups->Hide<PopupUI>();
}

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

bool DecidingResult() {
    const GameManager* flow = GameManager::Instance();
    if (!flow) return false;
    return flow->gameState == GameState::WaitingResult || flow->gameState == GameState::WinGame ||
           flow->gameState == GameState::LoseGame;
}

bool InDatingGroupLevel() {
    const LevelController* levels = LevelController::Instance();
    if (!levels || levels->TypeLevelCurrent() != TypeLevel::Korvanel) return false;
    const Level* level = levels->currentLevel.Get();
    return level && level->targetLevel == TargetLevel::DatingGroup;
}

} // namespace game
