#pragma once
/// The woman of a puzzle level: the walker with everything she meets on her way. She takes a mask, a broom, a
/// hammer, gems and food, stands before the mirror, reaches the fire place and saves the dog; rocks, lava,
/// blasts, ice, rotten eggs, traps and enemies kill her. She never decides the result: she asks the level with
/// the goal she has just met, or asks it to lose. Saving the dog wins at once, and freezing ends the level by
/// its own road: the lose screen without a level-lost event.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "game/cast/puzzle/character_puzzle.h"
#include "game/elements/hazards.h"

namespace game {

class ElementFoodPuzzle;
class EnemyPuzzle;
class LevelPuzzle;
class WomenLevelPuzzle;

/// Turns each of her states into clips and calls.
class WomenStatePuzzle : public CharacterStatePuzzle {
public:
    engine::Handle<WomenAnimLevelPuzzle> womenAnimPuzzle;
    engine::Handle<WomenLevelPuzzle> womenPuzzle;

    static void Describe(engine::Type<WomenStatePuzzle>& type);
    void SetStateCharacter(StateCharacter state, Action completed, Action eventAction) override;
};

class WomenLevelPuzzle : public CharacterPuzzle,
                         public engine::CollisionListener2D,
                         public IBombed,
                         public ILavaCollision,
                         public ITakeDamage,
                         public IMirror,
                         public IIceCollision,
                         public IIceTrigger,
                         public ILaserTrigger,
                         public IKeyTrigger,
                         public IPoison,
                         public ISpring {
public:
    engine::Handle<engine::Object> broomHand, maskInFace, maskInHand, hammerHand;
    /// The rock speed from which a falling rock kills her.
    float deathForce = 0.5f;
    /// How far above her pivot a rock must be to kill her.
    float highOfStoneDeathForce = 0.75f;
    engine::Handle<WomenAnimLevelPuzzle> animLevelPuzzle;
    engine::Handle<engine::Object> ice;
    engine::Handle<LevelPuzzle> currentLevel;

    static void Describe(engine::Type<WomenLevelPuzzle>& type);
    /// The key opens its doors itself; she only walks through it.
    void OnTriggerKey() override {}

    void Win(LevelPuzzle& level);
    void Lose(LevelPuzzle& level);
    void Die(CharacterDieType type) override;
    void DieFreeze();
    void Save();
    void TakeMask();
    void TakeHammer();
    void ClearSpiderTrap(engine::Object& spiderTrap) override;
    void AttackEnemy(EnemyPuzzle& enemy);
    void ChangeTransformOfElementFood(ElementFoodPuzzle* food);
    /// True once her level is over for her: dead, lost, won or saving the dog.
    [[nodiscard]] bool BlockState() const;
    void RotateCharacter(float angleY, float timeRotate, engine::RotateMode mode, Action rotateCompleted) override;
    void RayElement(const engine::RaycastHit2D& hit, TypeDirection direction) override;
    [[nodiscard]] bool IsActionClaimFood() const { return _isActionClaimFood; }

    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    void TakeDamage() override {}
    void OnMirrorTrigger() override;
    /// Poison loses the level unless she wears the mask.
    void OnPoisonInteraction() override;
    void CollisionIce(IceSeed2D& ice) override;
    void TriggerIce(IceSeed2D& ice) override;
    void ExecuteLaserTrigger() override;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RemoveListenerWinLose();
    void Ignore(engine::Collider2D& collider);
    void TouchRock(const engine::Collision2D& collision);
    void TouchGoodElement(engine::Object& other);

    bool _isActionClaimFood = false;
    engine::Tween _sequence, _sequence2;
};

/// Her head: a big rock landing on it kills her, whatever its speed.
class HeadColliderWomen : public engine::Component, public engine::CollisionListener2D {
public:
    engine::Handle<WomenLevelPuzzle> womenLevelPuzzle;

    static void Describe(engine::Type<HeadColliderWomen>& type);
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace game
