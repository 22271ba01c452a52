/*
 * Settles a story level from either of its two ending buttons. Both paths hide the level, play the
 * click, report the result to GameManager and play that ending's cutscene. The winning path also
 * logs and pays the coins, and hands the cutscene a callback that starts the next level.
 */
#include "game/levels/story/level_select.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/introduction_controller.h"
#include "game/flow/level_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/observer.h"

#include <string>

namespace game {

void LevelSelect::Describe(engine::Type<LevelSelect>& type) {
    // The two ending methods are registered by name along with the fields, so the template's
    // buttons can reach them.
    type.Field("endCutSceneLose", &LevelSelect::endCutSceneLose)
        .Field("endCutSceneWin", &LevelSelect::endCutSceneWin)
        .Field("bonusMoney", &LevelSelect::bonusMoney)
        .Field("isForceLose", &LevelSelect::isForceLose)
        .Field("camDefault", &LevelSelect::camDefault)
        .Field("camPlayer", &LevelSelect::camPlayer)
        .Method("SelectEndWin", &LevelSelect::SelectEndWin)
        .Method("SelectEndLose", &LevelSelect::SelectEndLose);
}
ENGINE_TYPE(LevelSelect)

namespace {

void PlayClick() {
    if (auto* sound = SoundController::Instance()) sound->PlayFX(SoundType::SFX_Click_Button);
}

} // namespace

void LevelSelect::OnDisable() { Observer::ClearSoundLoopLevelSelect.Raise(); }

void LevelSelect::SelectEndWin() {
    GameManager* flow = GameManager::Instance();
    // Only one ending a level: the buttons go with the level, and a result already taken stands.
    if (!flow || flow->gameState != GameState::PlayingGame) return;
    // Switching the level off brings on OnDisable, which raises ClearSoundLoopLevelSelect.
    object().SetActive(false);
    PlayClick();
    const int coins = LevelController::Game().winLevelMoney;
    // Logged before the payment, so the total sent is the old balance: with 100 coins and a reward
    // of 50 it reports 100, and the total then becomes 150.
    FirebaseController::OnEarnMoney("story", Data::CurrentLevel(), "coin", coins, Data::CurrencyTotal(), "win", "free");
    FirebaseController::OnEarnMoney2("level_story", "earn_level_story_win_reward", "coin", std::to_string(coins));
    flow->OnWinGame("levelSelect");
    // Paid without the coin flight: no win screen shows them arriving.
    Data::SetIsFlyCoin(false);
    Data::SetCurrencyTotal(Data::CurrencyTotal() + coins);
    // Put back to true whatever it was before, so that later payments fly again.
    Data::SetIsFlyCoin(true);
    if (auto* cutscenes = IntroductionController::Instance())
        cutscenes->PlayIntro(endCutSceneWin, [] {
            // Runs when the cutscene ends, so the manager is looked up afresh. Nothing is
            // captured, which leaves the callback independent of this level still existing.
            if (GameManager* next = GameManager::Instance()) {
                next->PrepareLevel();
                next->PlayCurrentLevel();
            }
        });
}

void LevelSelect::SelectEndLose() {
    GameManager* flow = GameManager::Instance();
    if (!flow || flow->gameState != GameState::PlayingGame) return;
    object().SetActive(false);
    PlayClick();
    flow->OnLoseGame("LevelSelect");
    // No callback is given, so nothing further is started from here when the cutscene ends.
    if (auto* cutscenes = IntroductionController::Instance()) cutscenes->PlayIntro(endCutSceneLose);
}

} // namespace game
