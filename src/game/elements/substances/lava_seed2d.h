#pragma once
/// A glowing drop of lava: it burns what it reaches and turns to stone with water, ice or dirty water.
#include "game/elements/substances/unit.h"

namespace game {

class LavaSeed2D final : public Unit, public IBombed {
public:
    static void Describe(engine::Type<LavaSeed2D>& type);

    void OffFunction() override;
    void ChangeStone() override;
    bool EnableChangeToPhysic3D() override { return true; }
    void ForceBombCompleted() override;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
