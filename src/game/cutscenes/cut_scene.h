#pragma once
/// A cutscene and its shots. A CutScene plays its shots one after another, each with its camera preset, then
/// waits a moment before it reports its end; a SmallCutScene is one shot: its set and cast, shown while one
/// clip of its lead plays.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/cast/clip_transition.h"
#include "game/cutscenes/cut_scene_camera.h"
#include "game/state/types.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class Object;
template <class T> class Type;
} // namespace engine

namespace game {

class IntroGame;
class PlayAnimByAnimancer;
class SmallCutScene;

class CutScene final : public engine::Component {
public:
    using Action = std::function<void()>;

    CutSceneType cutSceneType = CutSceneType::Intro;
    /// In playing order.
    std::vector<engine::Handle<SmallCutScene>> listScenes;
    int currentSceneIndex = 0;
    engine::Handle<IntroGame> introGame;
    /// One preset a shot, in the same order.
    std::vector<TransformAndProperiesCam> transformCamCutSceneChange;
    engine::Handle<engine::Camera> cam;
    /// Seconds the last shot stays on screen after its clip.
    float timeWaitBonusEnd = 0;
    engine::Handle<engine::Object> bannerResult;

    static void Describe(engine::Type<CutScene>& type);

    /// Plays the current shot and, shot by shot, the rest; onEndCutScene runs after the end wait, onEndScene
    /// (may be empty) after each shot.
    void Play(IntroGame& director, Action onEndCutScene, Action onEndScene);
    void ControllTimeEndCutScene(Action actionDone);
    /// Every shot, the cutscene itself and its banner hidden.
    void SetupDefault();
    /// Shots stay up after their clip: the first preset orbits, or the end lingers.
    [[nodiscard]] bool IsBlockHideByTime() const;
    [[nodiscard]] bool isShowWaitBonusEnd() const { return cutSceneType != CutSceneType::ShowOutFit; }
    /// The preset of the shot now playing, or none when the list is short.
    [[nodiscard]] const TransformAndProperiesCam* CurrentPreset() const;
    void ResetCamera() const;

    void OnEnable() override;
    void OnDisable() override;

    static constexpr float kOrbitEndWait = 4;

private:
    void PlayCurrentShot(const Action& onEndCutScene, const Action& onEndScene);

    engine::Tween sequence_;
};

class SmallCutScene final : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Handle<CutScene> cutScene;
    /// The lead's clip player; the shot lasts as long as `anim` (then `anim2` in the outfit review).
    engine::Handle<PlayAnimByAnimancer> animacer;
    bool isSnow = false;
    ClipTransition anim;
    ClipTransition anim2;
    bool isEndScene = false;
    Action actionCompleted;
    engine::Handle<engine::Object> bannerText;

    static void Describe(engine::Type<SmallCutScene>& type);

    void Play(Action onEndScene);
    /// The director above, hidden or not.
    [[nodiscard]] IntroGame* introGame() const;

    void OnEnable() override;
    void Start() override;

private:
    void EndScene(const Action& onEndScene);
    void HideBanner();
    void StopLead();
};

} // namespace game
