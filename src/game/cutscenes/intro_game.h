#pragma once
/// The cutscene director: every cutscene starts here, by its type. It plays the cutscene's shots with its
/// music; at the end it hands back to the level flow itself (the intro and the story scenes: it starts the
/// current level, or offers the replay of a story choice that went wrong, and marks the cutscene seen), or,
/// for the outfit review and the dating results, only runs the end action and leaves the scene standing for
/// the dating screens.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/state/types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Camera;
class Object;
template <class T> class Type;
} // namespace engine

namespace game {

class CutScene;
class PopupController;
class SoundController;
enum class SoundType : std::int32_t;

class IntroGame final : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Handle<engine::Object> snow;
    std::vector<engine::Handle<CutScene>> listCutScenes;
    engine::Handle<CutScene> currentCutScene;
    engine::Handle<engine::Camera> cam;
    engine::Handle<SoundController> soundController;
    engine::Handle<PopupController> popupController;

    static void Describe(engine::Type<IntroGame>& type);

    /// Plays the cutscene of this type; `onEnd` runs once when it ends (or is skipped). The sound service is
    /// kept when the director has none yet. A type the director does not hold is logged and ends at once.
    void StartIntro(SoundController* sound, CutSceneType type, Action onEnd);
    void PlayCutScene(CutScene& cutScene, Action onEnd);
    /// Runs `completed` a moment later, when the screen has settled on the new shot.
    void FadeScene(Action completed);
    /// The end of an intro or story cutscene, also the skip button's: the level flow goes on, the cutscene is
    /// marked seen and the end action runs. Does nothing while a dating cutscene plays, or with none playing.
    void DoneIntro(CutSceneType type);
    void SetupDefault();
    /// Shown from the second shot of most cutscenes.
    void ShowSkipButton();

    /// The cutscene playing now, from its start until its end hands back to the level flow.
    [[nodiscard]] std::optional<CutSceneType> PlayingType() const { return playing_; }
    /// The outfit review and the dating results, which leave their scene to the dating screens.
    [[nodiscard]] static bool IsDatingType(CutSceneType type);
    [[nodiscard]] static SoundType MusicOf(CutSceneType type);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static constexpr float kShotSettleSeconds = 0.1f;
    /// How long after its end a played story cutscene is destroyed: not on the frame that starts the level.
    static constexpr float kLetGoSeconds = 1.0f;

private:
    [[nodiscard]] CutScene* Find(CutSceneType type) const;
    void EndOfCutScene(CutSceneType type);
    /// Back to the level flow: the level starts, or the story choice's replay prompt opens.
    void Finish(CutSceneType type);
    void HideSkipButton() const;
    void RunEndAction();

    /// A story cutscene goes out of memory once it has played (its cast's models are built as it first shows,
    /// hundreds of objects each, and most play once): an unplayed copy, made as it starts, takes its place in
    /// the list, and the played one is destroyed a moment after the level flow has gone on.
    void KeepUnplayedCopy(CutScene& cutScene);
    void LetGoOfPlayed(CutScene& played);

    std::optional<CutSceneType> playing_;
    Action actionEnd_;
    engine::Tween sequence_;
    engine::Handle<CutScene> unplayed_;
};

} // namespace game
