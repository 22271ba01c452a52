#pragma once
/// A delivery zone in front of a character. When a gift falls in, play waits for the result, the zone closes, and
/// the gift goes to the character's anchor; the character's reaction decides the level.
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "game/elements/element_level.h"

namespace engine {
class BoxCollider2D;
class Transform;
} // namespace engine

namespace game {

class ElementGift;
class ElementItem;
class Level;

enum class TypeCharacter { Player = 0, Enemy = 1 };

class ProcessOutPut final : public ElementLevel, public engine::CollisionListener2D {
public:
    TypeCharacter typeCharacter = TypeCharacter::Player;
    /// Where a gift settles at the receiver: food, drink, free items, clothes. The woman fills these in when the
    /// level hands her to the zone.
    engine::Handle<engine::Transform> targetFood;
    engine::Handle<engine::Transform> targetDrink;
    engine::Handle<engine::Transform> targetFreeItem;
    engine::Handle<engine::Transform> targetSkin;

    static void Describe(engine::Type<ProcessOutPut>& type);

    [[nodiscard]] engine::BoxCollider2D* Box() const;
    void OffFunction() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Start() override;
    void OnDisable() override;

private:
    void Deliver(ElementGift& gift, engine::Transform& anchor);
    engine::Handle<Level> curLevel;
};

} // namespace game
