#pragma once
/// A story-choice level: the player picks one of two endings. The component on the root of its level
/// template; built inactive by the level flow and switched on when play starts.
///
/// Begun with what the level flow reads of it; its rules join it with its own runtime.
#include "engine/scene/component.h"
#include "game/state/types.h"

namespace engine {
template <class T> class Type;
}

namespace game {

class LevelSelect : public engine::Component {
public:
    /// Coins added to the win reward.
    int bonusMoney = 0;
    /// The cutscene of the losing ending; when it ends the cutscene director offers the replay.
    CutSceneType endCutSceneLose = CutSceneType::cs1;

    static void Describe(engine::Type<LevelSelect>& type);

    [[nodiscard]] int BonusMoney() const { return bonusMoney; }
};

} // namespace game
