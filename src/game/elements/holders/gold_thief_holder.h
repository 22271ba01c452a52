#pragma once
/// The fat thief's loot sack: gold that falls in is his, counted once each on a layer of its own. A blast on the
/// sack tells the thief before it is knocked away.
#include "game/elements/holders/gold_stack_holder.h"

namespace game {

class GoldThiefHolder final : public GoldStackHolder {
public:
    /// The layer of the gems in his sack.
    static constexpr int kLootLayer = 3;

    static void Describe(engine::Type<GoldThiefHolder>& type);

    void ForceBombCompleted() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { TakeGemOrBomb(other, kLootLayer); }
};

} // namespace game
