#pragma once
/// The base of the challenge levels, whose templates the challenge screens hand to the level flow.
#include "engine/scene/component.h"
#include "game/state/types.h"

namespace engine {
template <class T> class Type;
}

namespace game {

class LevelChallenge : public engine::Component {
public:
    ChallengeLevelType challengeLevelType = ChallengeLevelType::Lipstick;

    static void Describe(engine::Type<LevelChallenge>& type);

    [[nodiscard]] virtual ChallengeLevelType ChallengeType() const { return challengeLevelType; }
};

} // namespace game
