#pragma once
/// A drop of water: it fills holders and washes, turns to stone with lava, freezes with ice and is soiled by
/// dirty water.
#include "engine/core/handle.h"
#include "game/elements/substances/unit.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

enum class WaterState { Water = 0, WaterDirty = 1, ice = 2, Rock = 3 };

class WaterSeed2D final : public Unit,
                          public IBombed,
                          public ILavaCollision,
                          public IIceCollision,
                          public IIceTrigger,
                          public ILaserTrigger {
public:
    WaterState waterState = WaterState::Water;
    engine::Handle<engine::Rigidbody2D> rigid2D;
    /// The forms that take the drop's place.
    engine::Handle<engine::Object> waterDirty;
    engine::Handle<engine::Object> water;
    engine::Handle<engine::Object> ice;
    bool activeChangeIce = false;
    /// Counted by the woman's or the dog's holder.
    bool triggerCharacter = false;

    static void Describe(engine::Type<WaterSeed2D>& type);

    void SetupState(WaterState state);

    void OffFunction() override;
    bool EnableChangeToPhysic3D() override { return true; }
    void ForceBombCompleted() override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    void CollisionIce(IceSeed2D& ice) override;
    void TriggerIce(IceSeed2D& ice) override;
    void ExecuteLaserTrigger() override;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Update() override;
    void OnDestroy() override;

private:
    void Freeze();
};

} // namespace game
