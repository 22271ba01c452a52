#pragma once
/// A fish tank that wants clean water. Lava or dirty water kills the fish and loses the level at once; a bomb or a
/// falling rock breaks the glass.
#include "engine/core/handle.h"
#include "game/cast/clip_transition.h"
#include "game/elements/hazards.h"
#include "game/elements/holders/holder.h"

namespace game {

class PlayAnimByAnimancer;

class AquariumHolder final : public Holder,
                             public IWaterTrigger,
                             public IBombed,
                             public ILavaCollision,
                             public IWaterDirtyTrigger {
public:
    engine::Handle<PlayAnimByAnimancer> playAnimByAnimancer;
    ClipTransition idle;
    ClipTransition win;
    ClipTransition lose;
    /// The burnt look, shown when lava reaches the tank.
    engine::Handle<engine::Object> holderFire;

    static void Describe(engine::Type<AquariumHolder>& type);

    void SetupState(StateHolder state, bool isActiveAfterBroken) override;
    void TriggerWater(WaterSeed2D& water) override;
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override { SetupState(StateHolder::Broken, false); }
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    void TriggerWaterDirty(WaterDirty& waterDirty) override;

    void Start() override;
    void OnDestroy() override;

private:
    void Burn();
    void Win(Level& level);
    void PlayClip(const ClipTransition& clip);
};

} // namespace game
