#pragma once
/// A puzzle level: a woman walks by herself through a house while the player opens her way. The component on
/// the root of a puzzle level's template; built inactive by the level flow and switched on when play starts.
///
/// Begun with what the level flow, the touch routing and the task progress read of it; its goal rules, its
/// layout and its walkers join it with the puzzle-level runtime.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/state/types.h"

namespace engine {
class Camera;
template <class T> class Type;
} // namespace engine

namespace game {

class LevelPuzzle : public engine::Component {
public:
    engine::Handle<engine::Camera> camDefault;
    engine::Handle<engine::Camera> camPlayer;
    bool isSnowFall = false;
    TargetLevelPuzzle targetLevelPuzzle = TargetLevelPuzzle::CollectCoin;
    /// Coins added to the win reward.
    int bonusMoney = 0;

    static void Describe(engine::Type<LevelPuzzle>& type);

    [[nodiscard]] int BonusMoney() const { return bonusMoney; }
    /// Counters for the tasks, over everything under the level, inactive parts included.
    [[nodiscard]] int PinDraggedCounter() const;
    /// Bombs, thieves and food are not part of puzzle levels yet.
    [[nodiscard]] int BombExplosionCounter() const { return 0; }
    [[nodiscard]] int ThiefDefeatedCounter() const { return 0; }
    [[nodiscard]] bool IsTargetFoodLevel() const { return false; }
    [[nodiscard]] bool IsTargetDrinkLevel() const { return false; }
};

} // namespace game
