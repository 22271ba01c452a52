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

class GameManager;

class ElementGift;
class ElementItem;
class DogPullPin;
class EnemyGetFood;
class Level;
class WomanPullPin;

enum class TypeCharacter { Player = 0, Enemy = 1 };

class ProcessOutPut final : public ElementLevel, public engine::CollisionListener2D {
public:
    TypeCharacter typeCharacter = TypeCharacter::Player;
    /// The receiver of a Player zone; the level hands her over when it starts.
    engine::Handle<WomanPullPin> womanPullPin;
    /// The receiver of an Enemy zone.
    engine::Handle<EnemyGetFood> enemyBase;
    /// The receiver of a Player zone in a level whose player is the dog.
    engine::Handle<DogPullPin> dogPullPin;

    static void Describe(engine::Type<ProcessOutPut>& type);

    [[nodiscard]] engine::BoxCollider2D* Box() const;
    /// An Enemy zone keeps only the enemy, a Player zone only the woman or the dog.
    void SetData(WomanPullPin* woman, EnemyGetFood* enemy, DogPullPin* dog = nullptr);
    void OffFunction() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Start() override;
    void OnDisable() override;

private:
    [[nodiscard]] engine::Transform* Anchor(ElementGift& gift) const;
    /// Food and drink for the enemy fly straight to its anchors.
    void ProcessWithFood(ElementItem& item);
    /// Flies a bowl or a toy to the dog; true when there is a dog to take it.
    bool DeliverToDog(ElementGift& gift);
    /// A makeup gift: the play waits, she is made over out of harm's way, and the gift flies to its anchor.
    void DeliverMakeup(ElementGift& gift, GameManager* game);
    /// The flight to her anchor, at whose end her director plays her reaction.
    void FlyToWoman(ElementGift& gift, WomanPullPin& woman, engine::Transform& anchor);
    engine::Handle<Level> curLevel;
};

} // namespace game
