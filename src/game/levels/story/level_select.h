#pragma once
/// A story-choice level: the player picks one of two endings of a little story, each with its cutscene. The
/// winning ending pays the level's coins at once and, when its cutscene ends, starts the next level with no
/// result screen; the losing ending leaves the level number where it is and ends on the replay prompt. The
/// component on the root of its level template; built inactive by the level flow and switched on when play
/// starts.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/state/types.h"

namespace engine {
class Camera;
template <class T> class Type;
} // namespace engine

namespace game {

class LevelSelect final : public engine::Component {
public:
    CutSceneType endCutSceneLose = CutSceneType::Intro;
    CutSceneType endCutSceneWin = CutSceneType::Intro;
    /// Coins added to the win reward.
    int bonusMoney = 0;
    bool isForceLose = false;
    engine::Handle<engine::Camera> camDefault;
    engine::Handle<engine::Camera> camPlayer;

    static void Describe(engine::Type<LevelSelect>& type);

    [[nodiscard]] int BonusMoney() const { return bonusMoney; }
    [[nodiscard]] CutSceneType EndCutSceneLose() const { return endCutSceneLose; }

    /// The two ending buttons of the template.
    void SelectEndWin();
    void SelectEndLose();

    void OnDisable() override;
};

} // namespace game
