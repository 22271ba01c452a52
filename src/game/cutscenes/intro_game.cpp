#include "game/cutscenes/intro_game.h"

#include "engine/content/codec.h"
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/cutscenes/cut_scene.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/story/level_select.h"
#include "game/screens/in_game/dating_screens.h"
#include "game/screens/in_game/popup_in_game.h"
#include "game/screens/in_game/popup_intro.h"
#include "game/screens/popup_controller.h"
#include "game/screens/result/popup_lose.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "game/state/sound_config.h"

#include <utility>

namespace game {

void IntroGame::Describe(engine::Type<IntroGame>& type) {
    type.Field("snow", &IntroGame::snow)
        .Field("listCutScenes", &IntroGame::listCutScenes)
        .Field("cam", &IntroGame::cam)
        .Field("soundController", &IntroGame::soundController)
        .Field("popupController", &IntroGame::popupController);
}
ENGINE_TYPE(IntroGame)

bool IntroGame::IsDatingType(CutSceneType type) {
    return type >= CutSceneType::ShowOutFit && type <= CutSceneType::Dating_Result6;
}

SoundType IntroGame::MusicOf(CutSceneType type) {
    switch (type) {
    case CutSceneType::Intro:
        return SoundType::BG_Intro;
    case CutSceneType::cs1:
        return SoundType::BG_Scene_1;
    case CutSceneType::cs2:
        return SoundType::BG_Scene_2;
    case CutSceneType::cs3:
        return SoundType::BG_Scene_3;
    case CutSceneType::cs4:
        return SoundType::BG_Scene_4;
    case CutSceneType::cs5:
        return SoundType::BG_Scene_5;
    case CutSceneType::ShowOutFit:
        return SoundType::ReviewResult;
    case CutSceneType::Dating_Result1:
        return SoundType::Result_1;
    case CutSceneType::Dating_Result2:
        return SoundType::Result_2;
    case CutSceneType::Dating_Result3:
        return SoundType::Result_3;
    case CutSceneType::Dating_Result4:
        return SoundType::Result_4;
    case CutSceneType::Dating_Result5:
        return SoundType::Result_5;
    case CutSceneType::Dating_Result6:
        return SoundType::Result_6;
    case CutSceneType::cs6:
        return SoundType::BG_Scene_6;
    case CutSceneType::cs7:
        return SoundType::BG_Scene_7;
    case CutSceneType::cs8:
        return SoundType::BG_Scene_8;
    case CutSceneType::cs9:
        return SoundType::BG_Scene_9;
    }
    return SoundType::BG_Intro;
}

void IntroGame::OnEnable() {
    Observer::OnClickSkipIntro.Subscribe(this, &IntroGame::DoneIntro);
    if (!popupController)
        if (auto* popups = PopupController::Instance()) popupController = *popups;
}

void IntroGame::Start() { SetupDefault(); }

void IntroGame::OnDisable() {
    Observer::OnClickSkipIntro.Unsubscribe(this, &IntroGame::DoneIntro);
    sequence_.Kill();
}

CutScene* IntroGame::Find(CutSceneType type) const {
    for (const auto& handle : listCutScenes)
        if (CutScene* c = handle.Get(); c && c->cutSceneType == type) return c;
    return nullptr;
}

void IntroGame::StartIntro(SoundController* sound, CutSceneType type, Action onEnd) {
    if (!soundController && sound) soundController = *sound;
    actionEnd_ = std::move(onEnd);
    playing_ = type;
    CutScene* cutScene = Find(type);
    currentCutScene = cutScene ? engine::Handle<CutScene>(*cutScene) : engine::Handle<CutScene>();
    if (!cutScene) {
        // Rather than leave the player before an empty screen, the game goes on as at the cutscene's end; not
        // inside this call, since no cutscene ever ends within the call that starts it.
        engine::Log::Warn("IntroGame: there is no cutscene {}; the game goes on as at its end", engine::EnumName(type));
        sequence_ = Timers().After(0, [this, type] { EndOfCutScene(type); });
        return;
    }
    if (SoundController* music = soundController.Get()) music->PlayCutScene(MusicOf(type));
    if (!IsDatingType(type)) KeepUnplayedCopy(*cutScene);
    PlayCutScene(*cutScene, actionEnd_);
    object().SetActive(true);
    if (auto* popups = popupController.Get()) popups->Hide<PopupInGame>();
}

void IntroGame::PlayCutScene(CutScene& cutScene, Action onEnd) {
    actionEnd_ = std::move(onEnd);
    object().SetActive(true);
    const CutSceneType type = cutScene.cutSceneType;
    cutScene.Play(*this, [this, type] { EndOfCutScene(type); }, {});
    if (type == CutSceneType::ShowOutFit)
        if (auto* popups = popupController.Get()) popups->Show<PopupUICutScene>();
}

void IntroGame::FadeScene(Action completed) {
    sequence_ = Timers().After(kShotSettleSeconds, [completed = std::move(completed)] {
        if (completed) completed();
    });
}

void IntroGame::ShowSkipButton() {
    if (auto* popups = popupController.Get()) popups->Show<PopupIntro>();
}

void IntroGame::HideSkipButton() const {
    if (auto* popups = popupController.Get()) popups->Hide<PopupIntro>();
}

void IntroGame::EndOfCutScene(CutSceneType type) {
    if (IsDatingType(type)) {
        // The scene stays up: the dating screens go on from it.
        HideSkipButton();
        RunEndAction();
        if (CutScene* c = currentCutScene.Get())
            if (engine::Object* banner = c->bannerResult.Get()) banner->SetActive(false);
        return;
    }
    // What follows (the next level, a screen) is built at the head of the next frame, the scene standing until
    // then: built now, in the middle of a frame, it would be drawn once before any of its parts had started. A skip
    // in between has finished the scene already.
    GameManager::AtStartOfNextFrame([self = engine::Handle<IntroGame>(this), type] {
        IntroGame* director = self.Get();
        if (!director || director->playing_ != type) return;
        if (CutScene* c = director->currentCutScene.Get()) c->object().SetActive(false);
        director->Finish(type);
    });
}

void IntroGame::DoneIntro(CutSceneType type) {
    // A skip with nothing playing (the button outlived its cutscene) changes nothing; during the outfit
    // review or a dating result it only takes the button away.
    if (!playing_ || IsDatingType(*playing_)) return;
    Finish(type);
}

void IntroGame::Finish(CutSceneType type) {
    if (CutScene* c = currentCutScene.Get()) c->ResetCamera();
    HideSkipButton();
    GameManager* flow = GameManager::Instance();
    const LevelController* levels = LevelController::Instance();
    const LevelSelect* choice = levels ? levels->currentLevelSelect.Get() : nullptr;
    PopupController* popups = popupController ? popupController.Get() : PopupController::Instance();
    if (choice && choice->endCutSceneLose == type) {
        if (popups) popups->Show<PopupReplayLevelSelect>();
    } else if (!(choice && flow && flow->gameState == GameState::WinGame)) {
        // A story choice's winning ending starts its next level from its own end action.
        if (flow) flow->PlayCurrentLevel();
    }
    if (CutScene* c = currentCutScene.Get()) {
        c->object().SetActive(false);
        LetGoOfPlayed(*c);
    }
    currentCutScene = {};
    playing_.reset();
    object().SetActive(false);
    if (popups) popups->Show<PopupInGame>();
    Data::SetDoneIntro(type, 1);
    RunEndAction();
}

void IntroGame::KeepUnplayedCopy(CutScene& cutScene) {
    // Copied while switched off and never woken, the copy holds the cutscene's parts but not its cast's models.
    // A copy left by a cutscene that was cut short by this one is not in the list: it goes.
    if (CutScene* stale = unplayed_.Get()) stale->object().Destroy();
    unplayed_ = {};
    if (cutScene.object().ActiveSelf()) return;
    CutScene& copy = engine::Instantiate(cutScene, cutScene.transform().Parent());
    copy.object().SetName(cutScene.object().Name());
    unplayed_ = copy;
}

void IntroGame::LetGoOfPlayed(CutScene& played) {
    CutScene* copy = unplayed_.Get();
    unplayed_ = {};
    if (!copy) return;
    if (copy->cutSceneType != played.cutSceneType) {
        copy->object().Destroy();
        return;
    }
    for (auto& handle : listCutScenes)
        if (handle.Get() == &played) handle = *copy;
    Timers()
        .After(kLetGoSeconds,
               [gone = engine::Handle<engine::Object>(played.object())] {
                   if (engine::Object* o = gone.Get()) o->Destroy();
               })
        .SetUnscaled();
}

void IntroGame::SetupDefault() {
    if (engine::Object* s = snow.Get()) s->SetActive(false);
    for (const auto& handle : listCutScenes)
        if (CutScene* c = handle.Get()) c->SetupDefault();
}

void IntroGame::RunEndAction() {
    // Once a playing: the action may start another cutscene, which brings its own.
    auto action = std::exchange(actionEnd_, nullptr);
    if (action) action();
}

} // namespace game
