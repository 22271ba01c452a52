#pragma once
/// The game screen's one entry for playing a cutscene: the first-start intro, the story cutscenes after wins,
/// the outfit review that closes a dating group, the dating results and the story-choice endings. It switches
/// the scene to the cutscene environment and hands the cutscene to the director, which plays it and at its end
/// starts the current level or leaves the scene to the dating screens.
#include "engine/core/handle.h"
#include "game/state/singleton.h"
#include "game/state/types.h"

#include <functional>

namespace engine {
template <class T> class Type;
}

namespace game {

class GameManager;
class IntroGame;
class SoundController;

class IntroductionController final : public Singleton<IntroductionController> {
public:
    engine::Handle<IntroGame> introGame;
    /// The sound service; taken from its instance at wake when not set.
    engine::Handle<SoundController> soundController;
    engine::Handle<GameManager> gameManager;

    static void Describe(engine::Type<IntroductionController>& type);

    /// Switches to the cutscene environment, hides the director and starts the cutscene; `onEnd` runs when it
    /// ends. The director shows itself again once the cutscene is under way.
    void PlayIntro(CutSceneType cutSceneType, const std::function<void()>& onEnd = {});
    /// Both hide the director.
    void SetupDefault();
    void HideIntroGame();

    void Start() override;

protected:
    void OnAwake() override;
};

} // namespace game
