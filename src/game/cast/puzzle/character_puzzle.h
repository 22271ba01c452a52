#pragma once
/// The walker of a puzzle level: she sets off when a key pin is pulled, walks along her root's right axis,
/// turns toward what is worth taking, turns back at walls and pins, falls where the floor ends, and lets
/// horizontal walls send her one way once. Her state lives in a CharacterStatePuzzle beside her, which a
/// subclass replaces to play clips; every state change goes through it.
///
/// The root never rotates: its right axis is the walking axis and directionVariable the sense. Only the model,
/// a child, turns about the vertical axis.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/elements/element_level.h"
#include "game/state/types.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Collider2D;
class Object;
class Rigidbody2D;
class Transform;
struct RaycastHit2D;
template <class T> class Type;
} // namespace engine

namespace game {

class WomenAnimLevelPuzzle;

enum class TypeDirection { Left = 0, Right = 1, Back = 2, Forward = 3 };
enum class TypeEndGamePuzzle { Normal = 0, ToiletPaper = 1, ToiletPuzzle = 2 };

/// Holds the walker's state. This base only stores it; a subclass turns states into clips and calls.
class CharacterStatePuzzle : public engine::Component {
public:
    using Action = std::function<void()>;
    StateCharacter stateCharacter = StateCharacter::Idle;

    static void Describe(engine::Type<CharacterStatePuzzle>& type);

    [[nodiscard]] virtual StateCharacter GetStateCharacter() const { return stateCharacter; }
    // By value: the characters that override it keep both actions.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void SetStateCharacter(StateCharacter state, Action /*completed*/, Action /*eventAction*/) {
        stateCharacter = state;
    }
};

/// A walker's body: the colliders tagged "Player" that are solid, not the sensors that reach past her.
[[nodiscard]] bool IsWalkerBody(const engine::Collider2D& collider);

class CharacterPuzzle : public ElementLevel {
public:
    using Action = std::function<void()>;

    TypeEndGamePuzzle typeEndGamePuzzle = TypeEndGamePuzzle::Normal;
    bool isAutoMove = false;
    bool isRunLeft = false;
    /// Off, nothing ever starts her.
    bool isMoveByKeyPin = true;
    bool isForceDirectionHorizontalWall = true;
    /// Units a second before the state's factor (half while walking, a fifth while falling).
    float speed = 4;
    float boxCastLength = 0.5f;
    float raycastGroundDistance = 0.5f;
    engine::Handle<engine::Transform> modelCharacter;
    std::uint32_t layerCheckDirectionMove = 0;
    std::uint32_t layerCheckTurnAround = 0;
    engine::Handle<engine::Transform> raycastCheckElement;
    engine::Handle<engine::Transform> raycastCheckTurnAround;
    engine::Handle<engine::Transform> raycastCheckOnGround;
    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<CharacterStatePuzzle> characterStatePuzzle;
    bool isCheckDirectionMove = true;
    engine::Handle<engine::Transform> transformHand;
    engine::Handle<engine::Transform> transformHandDrink;
    int directionVariable = 1;
    bool isDead = false;
    std::vector<engine::Collider2D*> listCollider;
    /// Only the first gem or candy sighted may turn her.
    bool isLockGem = false;
    bool isCanMove = true;
    bool isFaceMask = false;
    bool isBroom = false;
    bool isPan = false;
    bool isHammer = false;

    static void Describe(engine::Type<CharacterPuzzle>& type);

    [[nodiscard]] StateCharacter State() const;
    void SetState(StateCharacter state) { SetStateCharacter(state, {}, {}); }
    void SetStateCharacter(StateCharacter state, Action completed, Action eventAction);
    [[nodiscard]] bool IsFaceMask() const { return isFaceMask; }
    [[nodiscard]] bool IsBroom() const { return isBroom; }
    [[nodiscard]] bool IsPan() const { return isPan; }
    [[nodiscard]] bool IsHammer() const { return isHammer; }
    [[nodiscard]] WomenAnimLevelPuzzle* Anim() const { return _anim.Get(); }

    /// True while a state she must finish (an ending, a turn, a pick-up, an attack) holds her.
    [[nodiscard]] virtual bool IsDisableChangeState() const;
    [[nodiscard]] virtual bool IsOnGround() const;
    virtual void StartRun();
    virtual void SetupStartState();
    virtual void PlayAnimDefault() {}
    virtual void MoveForward();
    virtual void Die(CharacterDieType type);
    virtual void Attack();
    virtual void ClearSpiderTrap(engine::Object& spiderTrap);
    virtual void ChangeDirection(TypeDirection direction);
    virtual void RotateCharacter(float angleY, float timeRotate, engine::RotateMode mode, Action rotateCompleted);
    virtual void RotateYCharacterEndGame(float angleY, float timeRotate, Action rotateCompleted);
    virtual void CheckDirectionMove();
    virtual void RayElement(const engine::RaycastHit2D& hit, TypeDirection direction);
    virtual void CheckTurnAround();
    virtual void CheckJump();
    void ForceDirectionHorizontalWall();
    /// Her colliders move to the layer nothing deadly meets any more.
    void OffBoxCheckWhenEnd();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    /// Applies the direction of a turn the walker has not finished, once; true when there was one.
    bool FinishPendingTurn();

    engine::Tween t;

private:
    void StartTurn(int directionAfter, StateCharacter stateAfter);

    engine::Handle<WomenAnimLevelPuzzle> _anim;
    bool turnPending_ = false;
    int turnDirectionAfter_ = 1;
};

} // namespace game
