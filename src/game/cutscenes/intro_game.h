#pragma once
/// The cutscene director: every cutscene starts here, by its type. At a cutscene's end it hands back to the
/// level flow itself (the intro and the story scenes: it starts the current level and marks the cutscene
/// seen), or, for the outfit review and the dating results, only runs the end action and leaves the rest to
/// the dating screens.
///
/// The cutscenes themselves (their shots, clips and camera presets) are not made yet, so every type is one
/// the director does not hold: it says so in the log and goes on as at the cutscene's end, rather than leave
/// the screen blank.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/state/types.h"

#include <functional>
#include <optional>

namespace engine {
template <class T> class Type;
}

namespace game {

class PopupController;
class SoundController;

class IntroGame final : public engine::Component {
public:
    engine::Handle<SoundController> soundController;
    engine::Handle<PopupController> popupController;

    static void Describe(engine::Type<IntroGame>& type);

    /// Plays the cutscene of this type; `onEnd` runs once when it ends (or is skipped). The sound service is
    /// kept when the director has none yet.
    void StartIntro(SoundController* sound, CutSceneType type, std::function<void()> onEnd);
    /// The end of an intro or story cutscene, also the skip button's: the level flow goes on, the cutscene is
    /// marked seen and the end action runs. Does nothing while a dating cutscene plays.
    void DoneIntro(CutSceneType type);

    /// The outfit review and the dating results, which leave their scene to the dating screens.
    [[nodiscard]] static bool IsDatingType(CutSceneType type);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// A cutscene the director does not hold ends as it would have, a frame later.
    void EndMissing(CutSceneType type);
    void RunEndAction();

    std::optional<CutSceneType> current_;
    std::function<void()> actionEnd_;
    engine::Tween sequence_;
};

} // namespace game
