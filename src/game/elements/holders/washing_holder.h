#pragma once
/// A washing machine that wants clean water through its open drum. Dirty water, lava or a bomb breaks it, and a
/// broken machine loses the level.
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "game/elements/hazards.h"
#include "game/elements/holders/holder.h"

namespace game {

class WashingHolder final : public Holder,
                            public IWaterTrigger,
                            public IBombed,
                            public IlavaTrigger,
                            public engine::CollisionListener2D {
public:
    /// The working and the broken looks.
    engine::Handle<engine::Object> washingM;
    engine::Handle<engine::Object> washingMFail;

    static void Describe(engine::Type<WashingHolder>& type);

    void SetupState(StateHolder state, bool isActiveAfterBroken) override;
    void TriggerWater(WaterSeed2D& water) override;
    void TriggerLava(LavaSeed2D& lava) override;
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
