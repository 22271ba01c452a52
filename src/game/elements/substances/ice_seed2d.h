#pragma once
/// A shard of ice: it freezes the water and the characters it reaches, and melts to stone with lava. A laser
/// passes through it.
#include "game/elements/substances/unit.h"

namespace game {

class IceSeed2D final : public Unit, public IBombed, public ILavaCollision {
public:
    static void Describe(engine::Type<IceSeed2D>& type);

    bool EnableChangeToPhysic3D() override { return true; }
    void ForceBombCompleted() override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDestroy() override;

private:
    void Touch(const engine::Collision2D& collision);
};

} // namespace game
