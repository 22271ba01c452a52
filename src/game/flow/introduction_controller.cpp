/*
 * Hands a cutscene request to the director in a fixed order: the environment is switched, the
 * director's object is switched off, and only then does the cutscene start. An observer event
 * subscribed at start switches the same object off again.
 */
#include "game/flow/introduction_controller.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "game/cutscenes/intro_game.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/flow/game_manager.h"
#include "game/state/observer.h"

namespace game {

void IntroductionController::Describe(engine::Type<IntroductionController>& type) {
    type.Field("introGame", &IntroductionController::introGame)
        .Field("soundController", &IntroductionController::soundController)
        .Field("gameManager", &IntroductionController::gameManager);
}

void IntroductionController::OnAwake() {
    if (!soundController) soundController = SoundController::Instance();
}

void IntroductionController::Start() {
    Observer::HideResultSceneNextWin.Subscribe(this, &IntroductionController::HideIntroGame);
}

void IntroductionController::PlayIntro(CutSceneType cutSceneType, const std::function<void()>& onEnd) {
    // The wired manager goes before the global instance. With neither, the environment stays as it
    // is and the cutscene still starts.
    GameManager* flow = gameManager ? gameManager.Get() : GameManager::Instance();
    if (flow) flow->SwitchEnvironment(GameEnvironment::Introduction);
    SetupDefault();
    if (auto* director = introGame.Get())
        director->StartIntro(soundController.Get(), cutSceneType, [onEnd] {
            // The default argument is an empty function, and calling an empty std::function
            // throws, hence the test.
            if (onEnd) onEnd();
        });
}

void IntroductionController::SetupDefault() {
    if (auto* director = introGame.Get()) director->object().SetActive(false);
}

void IntroductionController::HideIntroGame() { SetupDefault(); }

ENGINE_TYPE(IntroductionController)

} // namespace game
