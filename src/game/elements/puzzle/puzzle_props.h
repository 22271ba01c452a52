#pragma once
/// What else lies in a puzzle house: props that simply vanish when burnt or blown up, the pickups the woman
/// takes (face mask, broom, hammer), rocks, the fire place and the mirror of their goals, and food and drink.
/// Most of them lose the level when destroyed, since they are what she came for.
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "game/elements/element_level.h"
#include "game/elements/hazards.h"
#include "game/feedback/transform_element.h"

#include <memory>

namespace engine {
struct Material;
class MeshRenderer;
class Rigidbody2D;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

enum class TypeElementFoodPuzzle { Food = 0, Drink = 1 };

/// A prop that vanishes when lava or a blast reaches it.
class StaticElement : public engine::Component, public IBombed, public IlavaTrigger, public ILavaCollision {
public:
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    void TriggerLava(LavaSeed2D& lava) override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
};

class Broom final : public StaticElement {};

/// The face mask and the hammer lying in the house.
class PickupPuzzle : public engine::Component, public IBombed, public ILavaCollision {
public:
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
};
class FaceMask final : public PickupPuzzle {};

/// Candy lying in the house, the goal of a candy level: the woman who walks into it takes it. Lava or a blast
/// spoils it, and the level is lost.
class Candy final : public engine::Component,
                    public engine::CollisionListener2D,
                    public IBombed,
                    public ILavaCollision {
public:
    static void Describe(engine::Type<Candy>&) {}
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override { Spoil(); }
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Spoil();
    bool taken_ = false;
};
class HammerPuzzle final : public PickupPuzzle {};

/// The fire place the woman must reach; blown up, the level is lost.
class FirePlace final : public ElementLevel, public IBombed {
public:
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override { DisableByBombOnLevel(); }
    void DisableByBombOnLevel();
};

/// A rock; whoever it hits judges whether it was deadly.
class RockPuzzle final : public engine::Component, public engine::CollisionListener2D, public IBombed {
public:
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

/// The mirror: the woman who walks into it stands and admires herself, and the mirror steps back out of the way.
class Mirror_Veskar final : public engine::Component,
                            public engine::CollisionListener2D,
                            public IBombed,
                            public IlavaTrigger,
                            public IAttractPayer {
public:
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    void TriggerLava(LavaSeed2D& lava) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class ElementFoodPuzzle final : public ElementLevel, public ILavaCollision, public IBombed, public ILaserTrigger {
public:
    std::shared_ptr<engine::Material> matFire;
    engine::Handle<engine::MeshRenderer> mesh;
    TypeElementFoodPuzzle typeFoodElement = TypeElementFoodPuzzle::Food;
    /// Its place in her hand.
    TransformElement transformWomanFood;
    engine::Handle<engine::Rigidbody2D> rid;

    static void Describe(engine::Type<ElementFoodPuzzle>& type);

    [[nodiscard]] TypeElementFoodPuzzle TypeFoodElement() const { return typeFoodElement; }
    /// Puts the item in her hand: it leaves physics and takes its place there.
    void ChangeTransformToCharacter(engine::Transform& target);
    /// The burnt look: the fire material, the layer nothing meets, and its sparkles out.
    void UpdateMatFireLava();

    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    void ExecuteLaserTrigger() override;
};

} // namespace game
