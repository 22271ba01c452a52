#include "game/cutscenes/intro_game.h"

#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/screens/in_game/popup_in_game.h"
#include "game/screens/popup_controller.h"
#include "game/screens/result/popup_lose.h"
#include "game/state/data.h"
#include "game/state/observer.h"

#include <utility>

namespace game {

void IntroGame::Describe(engine::Type<IntroGame>& type) {
    type.Field("soundController", &IntroGame::soundController).Field("popupController", &IntroGame::popupController);
}

bool IntroGame::IsDatingType(CutSceneType type) {
    return type >= CutSceneType::ShowOutFit && type <= CutSceneType::Dating_Result6;
}

void IntroGame::OnEnable() {
    Observer::OnClickSkipIntro.Subscribe(this, &IntroGame::DoneIntro);
    if (!popupController) popupController = PopupController::Instance();
}

void IntroGame::OnDisable() {
    Observer::OnClickSkipIntro.Unsubscribe(this, &IntroGame::DoneIntro);
    sequence_.Kill();
}

void IntroGame::StartIntro(SoundController* sound, CutSceneType type, std::function<void()> onEnd) {
    if (!soundController) soundController = sound;
    actionEnd_ = std::move(onEnd);
    current_ = type;
    EndMissing(type);
}

void IntroGame::EndMissing(CutSceneType type) {
    engine::Log::Warn("IntroGame: there is no cutscene {}; the game goes on as at its end", engine::EnumName(type));
    // Later, not inside the caller's own call: the end of a cutscene never comes within the call that started it.
    sequence_ = Timers().After(0, [this, type] {
        if (IsDatingType(type)) {
            RunEndAction();
            return;
        }
        DoneIntro(type);
    });
}

void IntroGame::DoneIntro(CutSceneType type) {
    if (current_ && IsDatingType(*current_)) return;
    GameManager* flow = GameManager::Instance();
    const LevelController* levels = LevelController::Instance();
    const LevelSelect* storyChoice = levels ? levels->currentLevelSelect.Get() : nullptr;
    const bool storyChoiceWon = storyChoice && flow && flow->gameState == GameState::WinGame;
    // A story choice's losing ending ends on the replay prompt; its winning ending starts its next level from
    // its own end action.
    if (storyChoice && type == storyChoice->EndCutSceneLose()) {
        PopupController* popups = popupController ? popupController.Get() : PopupController::Instance();
        if (popups) popups->Show<PopupReplayLevelSelect>();
    } else if (!storyChoiceWon && flow) {
        flow->PlayCurrentLevel();
    }
    current_.reset();
    object().SetActive(false);
    if (auto* popups = popupController.Get()) popups->Show<PopupInGame>();
    Data::SetDoneIntro(type, 1);
    RunEndAction();
}

void IntroGame::RunEndAction() {
    // Once a playing: the action may start another cutscene, which brings its own.
    auto action = std::exchange(actionEnd_, nullptr);
    if (action) action();
}

ENGINE_TYPE(IntroGame)

} // namespace game
