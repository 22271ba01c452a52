#pragma once
/// A pin level: the component on the root of a pin level's template. The level flow builds it inactive and
/// switches it on when play starts.
///
/// Begun with what the level flow, the touch routing and the task progress read of it; the goal rules, the
/// layout, the gifts and the pull budget join it with the pin-level runtime.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/state/types.h"

namespace engine {
class Camera;
template <class T> class Type;
} // namespace engine

namespace game {

class Level : public engine::Component {
public:
    /// The camera the level is seen and touched through, and the one that films the character; the level's
    /// environment hands both over on its first frame.
    engine::Handle<engine::Camera> camDefault;
    engine::Handle<engine::Camera> camPlayer;
    bool isSnowFall = true;
    TypeLevel typeLevel = TypeLevel::Korvanel;
    TargetLevel targetLevel = TargetLevel::Multi;
    TypePlayer typePlayer = TypePlayer::Character;
    MultiTargetName multiTargetName = MultiTargetName::Lava;
    /// Coins added to the win reward.
    int bonusMoney = 0;

    static void Describe(engine::Type<Level>& type);

    [[nodiscard]] int BonusMoney() const { return bonusMoney; }
    /// 1 when the gift the woman took in a dating level was the good choice, else 0.
    [[nodiscard]] int ValueWhenWinDating() const { return valueWhenWinDating_; }
    void SetValueWhenWinDating(int value) { valueWhenWinDating_ = value; }

    /// A free-item gift of this level is a key. Gifts are not part of levels yet, so no level is one.
    [[nodiscard]] bool IsKeyLevel() const { return false; }
    /// Whether a gift is good food or good drink; false while levels hold no gifts.
    [[nodiscard]] bool IsTargetFoodLevel() const { return false; }
    [[nodiscard]] bool IsTargetDrinkLevel() const { return false; }

    /// Counters for the tasks, over everything under the level, inactive parts included.
    [[nodiscard]] int PinDraggedCounter() const;
    /// Bombs and thieves are not part of levels yet, so none has exploded or been defeated.
    [[nodiscard]] int BombExplosionCounter() const { return 0; }
    [[nodiscard]] int ThiefDefeatedCounter() const { return 0; }

private:
    int valueWhenWinDating_ = 0;
};

} // namespace game
