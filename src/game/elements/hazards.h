#pragma once
/// How a substance, blast, beam or trap tells what it reaches what happened. The source finds the interface on
/// the other object's components and calls it; the target decides its own reaction.
namespace game {

class LavaSeed2D;
class WaterSeed2D;
class IceSeed2D;
class WaterDirty;
class RockPullPin;

class IBombed {
public:
    virtual ~IBombed() = default;
    /// Whether the blast turns the object into a 3D body.
    virtual bool EnableChangeToPhysic3D() = 0;
    /// The blast has thrown the object.
    virtual void ForceBombCompleted() = 0;
};

class ILavaCollision {
public:
    virtual ~ILavaCollision() = default;
    virtual void CollisionLavaSeed2D(LavaSeed2D& lava) = 0;
};

class IlavaTrigger {
public:
    virtual ~IlavaTrigger() = default;
    virtual void TriggerLava(LavaSeed2D& lava) = 0;
};

class IWaterCollision {
public:
    virtual ~IWaterCollision() = default;
    virtual void CollisionWaterSeed2D(WaterSeed2D& water) = 0;
};

class IWaterTrigger {
public:
    virtual ~IWaterTrigger() = default;
    virtual void TriggerWater(WaterSeed2D& water) = 0;
};

class IWaterDirtyTrigger {
public:
    virtual ~IWaterDirtyTrigger() = default;
    virtual void TriggerWaterDirty(WaterDirty& waterDirty) = 0;
};

class IIceCollision {
public:
    virtual ~IIceCollision() = default;
    virtual void CollisionIce(IceSeed2D& ice) = 0;
};

class IIceTrigger {
public:
    virtual ~IIceTrigger() = default;
    virtual void TriggerIce(IceSeed2D& ice) = 0;
};

class ILaserTrigger {
public:
    virtual ~ILaserTrigger() = default;
    /// Every physics step while a beam reaches the object.
    virtual void ExecuteLaserTrigger() = 0;
};

class IStoneCollision {
public:
    virtual ~IStoneCollision() = default;
    /// A falling rock struck the object at `relativeSpeed`; each target judges whether that hurts.
    virtual void CollisionStone(RockPullPin& rock, float relativeSpeed) = 0;
};

class ISpikeCollision {
public:
    virtual ~ISpikeCollision() = default;
    virtual void OnSpikeCollision() = 0;
};

/// What can take keys; the key opens its doors after telling it.
class IKeyTrigger {
public:
    virtual ~IKeyTrigger() = default;
    virtual void OnTriggerKey() = 0;
};

/// What a spring pad bounces.
class ISpring {
public:
    virtual ~ISpring() = default;
};

/// A marker: the walking woman turns toward what carries it.
class IAttractPayer {
public:
    virtual ~IAttractPayer() = default;
};

class IPoison {
public:
    virtual ~IPoison() = default;
    virtual void OnPoisonInteraction() = 0;
};

class ITeleport {
public:
    virtual ~ITeleport() = default;
    [[nodiscard]] virtual bool IsOnScaling() const = 0;
    virtual void SetIsOnScaling(bool scaling) = 0;
    virtual void OnTriggerTeleport() = 0;
};

class IMirror {
public:
    virtual ~IMirror() = default;
    virtual void OnMirrorTrigger() = 0;
};

/// Hit by an enemy standing against it.
class ITakeDamage {
public:
    virtual ~ITakeDamage() = default;
    virtual void TakeDamage() = 0;
};

} // namespace game
