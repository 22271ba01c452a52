#pragma once
/// A gold gem: a round body that a gem sack counts. A gray gem counts for nothing until it is merged back.
#include "game/elements/substances/circle_object.h"

namespace game {

enum class GrayState { Normal = 0, Gray = 1 };

class MergeElementGray : public Element {
public:
    game::GrayState grayState = game::GrayState::Normal;

    static void Describe(engine::Type<MergeElementGray>& type);

    [[nodiscard]] game::GrayState GrayState() const { return grayState; }
    /// Back to its own colour; the look is the caller's.
    void Merge() { grayState = game::GrayState::Normal; }
};

class Gold final : public MergeElementGray {
public:
    static void Describe(engine::Type<Gold>& type);
};

} // namespace game
