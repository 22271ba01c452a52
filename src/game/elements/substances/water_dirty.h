#pragma once
/// A drop of dirty water: it soils the woman and the dog, spoils the tank and the washing machine, and vanishes
/// inside any holder. It has no neighbourhood scan: only stone or lava sets it.
#include "game/elements/substances/unit.h"

namespace game {

class WaterDirty final : public Unit, public IBombed, public ILavaCollision, public ILaserTrigger {
public:
    static void Describe(engine::Type<WaterDirty>& type);

    bool EnableChangeToPhysic3D() override { return true; }
    void ForceBombCompleted() override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    void ExecuteLaserTrigger() override;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDestroy() override;
};

} // namespace game
