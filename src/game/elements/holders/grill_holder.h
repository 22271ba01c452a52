#pragma once
/// The cooking puzzle of a single-goal level: one piece of food must land on a grill. Good food on the grill
/// wins, bad food loses, and lava, water or a blast breaks the grill, which loses too. Neither grill counts
/// anything; the street grill burns with an open fire that water and blasts put out.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "game/elements/element_level.h"
#include "game/elements/hazards.h"
#include "game/state/types.h"

#include <memory>

namespace engine {
class Collider2D;
class MeshRenderer;
class Object;
class Rigidbody2D;
struct Material;
template <class T> class Type;
} // namespace engine

namespace game {

/// The food of a grill level. A blast, lava or a beam destroys it and loses the level; on a grill it is
/// collected and settles as a 3D body.
class ElementHolderSingle final : public ElementLevel, public IBombed, public ILavaCollision, public ILaserTrigger {
public:
    std::shared_ptr<engine::Material> matFire;
    engine::Handle<engine::MeshRenderer> mesh;
    TypeGift typeElement = TypeGift::Good_Food;
    bool isCollected = false;
    engine::Handle<engine::Collider2D> col2D;
    engine::Handle<engine::Rigidbody2D> rigid2D;

    static void Describe(engine::Type<ElementHolderSingle>& type);

    [[nodiscard]] TypeGift TypeElement() const { return typeElement; }
    [[nodiscard]] bool IsCollected() const { return isCollected; }

    void Collected();
    void ChangeTo3DPhysics();
    /// The burnt look: the fire material, the "Death" layer, its particles off.
    void UpdateMatFireLava();

    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    void ExecuteLaserTrigger() override;
    void OnDisable() override;

private:
    void Burn();
    engine::Tween sequence;
};

/// What the two grills share: the contact box that judges the food, and their break.
class GrillBase : public ElementLevel,
                  public ILavaCollision,
                  public IBombed,
                  public IWaterCollision,
                  public engine::CollisionListener2D {
public:
    StateHolder stateHolder = StateHolder::Normal;
    engine::Handle<engine::Collider2D> colCheck;

    static void Describe(engine::Type<GrillBase>& type);

    void SetupState(StateHolder state);
    void OffBoxCheckCollision();

    bool EnableChangeToPhysic3D() override { return false; }
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    void CollisionWaterSeed2D(WaterSeed2D& water) override;
    void ForceBombCompleted() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void Start() override;

protected:
    [[nodiscard]] virtual engine::Object* NormalLook() const = 0;
    [[nodiscard]] virtual engine::Object* BrokenLook() const = 0;
    /// Before the broken look shows.
    virtual void OnBreaking() {}
    virtual void OnWater() {}
    virtual void OnBomb() {}
};

class GrillHolder final : public GrillBase {
public:
    engine::Handle<engine::Object> grillNormal;
    engine::Handle<engine::Object> grillBroken;

    static void Describe(engine::Type<GrillHolder>& type);

private:
    [[nodiscard]] engine::Object* NormalLook() const override { return grillNormal.Get(); }
    [[nodiscard]] engine::Object* BrokenLook() const override { return grillBroken.Get(); }
};

/// The street grill: its fire stays lit when lava breaks it, and goes out under water or a blast.
class HomelessGrillHolder final : public GrillBase {
public:
    engine::Handle<engine::Object> fxFire;
    engine::Handle<engine::Object> homeLessGrillNormal;
    engine::Handle<engine::Object> homeLessGrillBroken;
    bool isHitBomb = false;

    static void Describe(engine::Type<HomelessGrillHolder>& type);

private:
    [[nodiscard]] engine::Object* NormalLook() const override { return homeLessGrillNormal.Get(); }
    [[nodiscard]] engine::Object* BrokenLook() const override { return homeLessGrillBroken.Get(); }
    void OnBreaking() override;
    void OnWater() override;
    void OnBomb() override { isHitBomb = true; }
    void FireOut();
};

} // namespace game
