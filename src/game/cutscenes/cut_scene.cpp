/*
 * Runs a cutscene as a chain of shots, with one index choosing both the shot and its camera
 * preset. CutScene::Play gives the director's fade a callback that activates the cutscene, applies
 * the preset and starts the shot. When the shot's clip ends it reports back, and the chain either
 * fades to the next index or waits before onEndCutScene runs. Enabling the cutscene rewinds the
 * index; disabling it cancels the wait, resets the camera and hides the shots.
 */
#include "game/cutscenes/cut_scene.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/cutscenes/intro_game.h"
#include "game/cutscenes/scene_companions.h"
#include "game/state/observer.h"

#include <utility>

namespace game {

namespace {
void SetShown(const engine::Handle<engine::Object>& handle, bool shown) {
    if (engine::Object* o = handle.Get()) o->SetActive(shown);
}
} // namespace

ENGINE_TYPE(CutScene)

void CutScene::Describe(engine::Type<CutScene>& type) {
    type.Field("cutSceneType", &CutScene::cutSceneType)
        .Field("listScenes", &CutScene::listScenes)
        .Field("introGame", &CutScene::introGame)
        .Field("transformCamCutSceneChange", &CutScene::transformCamCutSceneChange)
        .Field("cam", &CutScene::cam)
        .Field("timeWaitBonusEnd", &CutScene::timeWaitBonusEnd)
        .Field("bannerResult", &CutScene::bannerResult);
}

// While this holds, EndScene leaves finished shots active, so the picture stays up during the wait
// at the end; SetupDefault hides them later.
bool CutScene::IsBlockHideByTime() const {
    const bool orbits = !transformCamCutSceneChange.empty() && transformCamCutSceneChange.front().isRotateCam;
    return orbits || timeWaitBonusEnd != 0;
}

// A null result is normal: a shot past the end of the preset list leaves the camera as it is.
const TransformAndProperiesCam* CutScene::CurrentPreset() const {
    if (currentSceneIndex < 0 || currentSceneIndex >= static_cast<int>(transformCamCutSceneChange.size()))
        return nullptr;
    return &transformCamCutSceneChange[static_cast<std::size_t>(currentSceneIndex)];
}

void CutScene::ResetCamera() const {
    if (engine::Camera* camera = cam.Get())
        if (CurrentPreset()) TransformAndProperiesCam::CallResetCam(*camera);
}

void CutScene::Play(IntroGame& director, Action onEndCutScene, Action onEndScene) {
    if (!introGame) introGame = director;
    director.FadeScene([this, onEndCutScene = std::move(onEndCutScene), onEndScene = std::move(onEndScene)] {
        PlayCurrentShot(onEndCutScene, onEndScene);
    });
}

void CutScene::PlayCurrentShot(const Action& onEndCutScene, const Action& onEndScene) {
    // Activation comes before the lookups because OnEnable sets the index back to 0; on later
    // shots the object is already active and the index stays.
    object().SetActive(true);
    SetShown(bannerResult, true);
    if (engine::Camera* camera = cam.Get())
        if (const TransformAndProperiesCam* preset = CurrentPreset()) preset->SetupPropertiesCam(*camera);
    const bool inList = currentSceneIndex >= 0 && currentSceneIndex < static_cast<int>(listScenes.size());
    SmallCutScene* shot = inList ? listScenes[static_cast<std::size_t>(currentSceneIndex)].Get() : nullptr;
    // An empty list or an unset shot ends the whole cutscene here, without onEndScene and without
    // trying later shots.
    if (!shot) {
        engine::Log::Warn("CutScene {}: no shot {}; it ends here", object().Name(), currentSceneIndex);
        ControllTimeEndCutScene(onEndCutScene);
        return;
    }
    shot->Play([this, onEndCutScene, onEndScene] {
        if (onEndScene) onEndScene();
        // With three shots, indices 0 and 1 go on and index 2 ends the chain, since 2 + 1 >= 3. By
        // then onEndScene has run for the last shot too.
        if (currentSceneIndex + 1 >= static_cast<int>(listScenes.size())) {
            ControllTimeEndCutScene(onEndCutScene);
            return;
        }
        ++currentSceneIndex;
        IntroGame* director = introGame.Get();
        if (!director) return;
        Play(*director, onEndCutScene, onEndScene);
        // The three first story scenes are short enough to be seen whole.
        const bool unskippable =
            cutSceneType == CutSceneType::cs1 || cutSceneType == CutSceneType::cs2 || cutSceneType == CutSceneType::cs3;
        // The index reaches 1 only once the first shot has ended, so a one-shot cutscene never
        // offers the skip.
        if (currentSceneIndex == 1 && !unskippable) director->ShowSkipButton();
    });
}

void CutScene::ControllTimeEndCutScene(Action actionDone) {
    const bool orbits = !transformCamCutSceneChange.empty() && transformCamCutSceneChange.front().isRotateCam;
    // The handle is kept so that OnDisable can cancel the wait; a cutscene disabled during it does
    // not run actionDone.
    sequence_ = Timers().After(orbits ? kOrbitEndWait : timeWaitBonusEnd, [actionDone = std::move(actionDone)] {
        if (actionDone) actionDone();
    });
}

void CutScene::SetupDefault() {
    for (const auto& shot : listScenes)
        if (SmallCutScene* s = shot.Get()) s->object().SetActive(false);
    object().SetActive(false);
    SetShown(bannerResult, false);
}

void CutScene::OnEnable() { currentSceneIndex = 0; }

void CutScene::OnDisable() {
    sequence_.Kill();
    // Relies on the index of the last shot, which OnEnable clears only at the next activation.
    ResetCamera();
    SetupDefault();
}

// A shot.

ENGINE_TYPE(SmallCutScene)

void SmallCutScene::Describe(engine::Type<SmallCutScene>& type) {
    type.Field("cutScene", &SmallCutScene::cutScene)
        .Field("animacer", &SmallCutScene::animacer)
        .Field("isSnow", &SmallCutScene::isSnow)
        .Field("anim", &SmallCutScene::anim)
        .Field("anim2", &SmallCutScene::anim2)
        .Field("bannerText", &SmallCutScene::bannerText);
}

IntroGame* SmallCutScene::introGame() const { return GetComponentInParent<IntroGame>(true); }

void SmallCutScene::Play(Action onEndScene) {
    const CutScene* owner = cutScene.Get();
    // Without an owner the shot counts as Intro, so neither the cs4 dirt nor the two-clip path
    // applies.
    const CutSceneType type = owner ? owner->cutSceneType : CutSceneType::Intro;
    if (type == CutSceneType::cs4)
        if (auto* dirt = object().GetComponentInChildren<UpdateMatMainCutScene>(true)) dirt->DirtyOutfit();
    isEndScene = false;
    object().SetActive(true);
    // Set both ways, so snow left on by the shot before goes off when this one has none.
    if (IntroGame* director = introGame())
        if (engine::Object* snow = director->snow.Get()) snow->SetActive(isSnow);
    actionCompleted = [this, onEndScene = std::move(onEndScene)] { EndScene(onEndScene); };
    PlayAnimByAnimancer* lead = animacer.Get();
    if (!lead || !anim) {
        engine::Log::Warn("SmallCutScene {}: no lead or no clip; the shot ends at once", object().Name());
        Timers().After(0, [this] { actionCompleted(); });
        return;
    }
    // From its start even when the lead is still in that clip (a shot reused, or the same clip as the last
    // shot): otherwise its end would never come and the cutscene would hang.
    if (type == CutSceneType::ShowOutFit && anim2) {
        lead->PlayAnimOneTime(anim, [this] {
            if (PlayAnimByAnimancer* l = animacer.Get()) l->PlayAnimOneTime(anim2, [this] { actionCompleted(); });
        });
        return;
    }
    lead->PlayAnimOneTime(anim, [this] { actionCompleted(); });
}

void SmallCutScene::EndScene(const Action& onEndScene) {
    if (isEndScene) return;
    // Set before the callback, which may lead to this same shot being played again and the flag
    // cleared. Without the guard a repeated end would move CutScene on twice.
    isEndScene = true;
    const CutScene* owner = cutScene.Get();
    if (!owner || !owner->IsBlockHideByTime()) object().SetActive(false);
    if (onEndScene) onEndScene();
}

void SmallCutScene::OnEnable() { SetShown(bannerText, true); }

void SmallCutScene::Start() {
    Observer::OnShowPopupWin.Subscribe(this, &SmallCutScene::HideBanner);
    // The function sent with this event is ignored here; only the lead is stopped.
    Observer::StartMoveSceneReview.Subscribe(*this, [this](const std::function<void()>&) { StopLead(); });
}

void SmallCutScene::HideBanner() { SetShown(bannerText, false); }

void SmallCutScene::StopLead() {
    if (PlayAnimByAnimancer* lead = animacer.Get())
        if (engine::AnimationPlayer* player = lead->mixer.Get()) player->Stop();
}

} // namespace game
