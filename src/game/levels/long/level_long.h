#pragma once
/// A long level: coloured balls roll down a tall course into a gift box. The component on the root of its level
/// template; built inactive by the level flow and switched on when play starts.
///
/// Begun with what the level flow reads of it; its rules join it with its own runtime.
#include "engine/scene/component.h"

namespace engine {
template <class T> class Type;
}

namespace game {

class LevelLong : public engine::Component {
public:
    /// Coins added to the win reward.
    int bonusMoney = 0;

    static void Describe(engine::Type<LevelLong>& type);

    [[nodiscard]] int BonusMoney() const { return bonusMoney; }
};

} // namespace game
