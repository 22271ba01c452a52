#pragma once
/// The rival in a puzzle house: she stays where she stands and, while the woman is in line with her, turns to
/// her and throws rotten eggs, one a throw. An egg that reaches the woman dirties her and the level is lost; one
/// that hits anything else breaks there.
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"
#include "game/cast/puzzle/enemy_puzzle.h"

namespace engine {
class Collider2D;
class Object;
class Rigidbody2D;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class GoRotate;

class BitchPuzzle : public EnemyPuzzle {
public:
    /// The egg template, thrown from the pool.
    engine::Handle<engine::Object> rottenEggBulletPuzzle;
    engine::Handle<engine::Transform> holdToThrowTransform;

    static void Describe(engine::Type<BitchPuzzle>& type);

    void ThrowRottenEgg(bool isThrowRight);
    void Update() override;

private:
    void AttackThrow(bool isThrowRight);
};

class RottenEggBulletPuzzle : public engine::Component, public engine::CollisionListener2D {
public:
    float throwSpeed = 15;
    engine::Handle<engine::Rigidbody2D> rigid;
    engine::Handle<engine::Collider2D> col;
    /// Spins it in flight only.
    engine::Handle<GoRotate> goRotate;
    bool isBeingThrown = false;

    static void Describe(engine::Type<RottenEggBulletPuzzle>& type);

    void BeingThrown(bool isThrowRight);
    /// Still from its copy on: a pooled egg is thrown in the call that copies it, before any first frame.
    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace game
