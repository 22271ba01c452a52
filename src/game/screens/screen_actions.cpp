/*
 * Wraps steps that several screens need: the click sound, the top bar, the way back to level or
 * home, picture fitting and questions about the level flow. The controllers are looked up at each
 * call, and an absent one turns its step into nothing or its answer into false, so callers need no
 * checks of their own.
 */
#include "game/screens/screen_actions.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/screens/in_game/popup_in_game.h"
#include "game/screens/settings/popup_ui.h"

#include <algorithm>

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

// Any state but PlayingGame goes home, a level waiting for its result included.
void ReturnToLevelOrHome() {
    GameManager* flow = GameManager::Instance();
    if (!flow) return;
    if (flow->gameState != GameState::PlayingGame) {
        flow->ReturnHome();
        return;
    }
    flow->SwitchEnvironment(GameEnvironment::Gameplay);
    if (auto* levels = LevelController::Instance()) levels->ShowCurrentLevel();
    // The in-game screen is shown from HideAll's callback, so that it is not caught up in the
    // hiding.
    if (auto* popups = PopupController::Instance()) popups->HideAll([popups] { popups->Show<PopupInGame>(); });
}

// One factor scales both sides, so the proportions hold: 400 by 200 in a room of 100 is scaled by
// 0.25 to 100 by 50, while 80 by 60 keeps its size.
void ShowPictureWithin(engine::Image& image, const std::shared_ptr<engine::Sprite>& sprite, float room) {
    image.sprite = sprite;
    image.SetNativeSize();
    auto* rect = dynamic_cast<engine::RectTransform*>(&image.transform());
    if (!rect) return;
    const engine::vec2 size = rect->SizeDelta();
    const float largest = std::max(size.x, size.y);
    if (largest > room) rect->SetSizeDelta(size * (room / largest));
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
