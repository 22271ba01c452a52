#pragma once
/// The dog as the goal of a washing level: every drop of water that reaches it is counted once, and its dirt
/// fades as the count grows.
#include "engine/core/handle.h"
#include "game/elements/hazards.h"
#include "game/elements/holders/holder.h"

namespace game {

class DogPullPin;

class DogHolder final : public Holder, public IWaterTrigger {
public:
    engine::Handle<Level> _level;
    engine::Handle<DogPullPin> pullPin;

    static void Describe(engine::Type<DogHolder>& type);

    void Awake() override;
    void TriggerWater(WaterSeed2D& water) override;
};

} // namespace game
