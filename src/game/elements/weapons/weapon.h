#pragma once
/// A weapon a character picks up and throws: it lies in the level as a free-item gift until then, and once thrown
/// it spins flat across the level until it hits. A hammer kills the enemy it touches, flying or lying; a rotten
/// egg in flight kills and soils an enemy, or soils the woman. If nothing has ended the level 3 s after a throw
/// (it missed, or what it hit did not end the level), the level is lost, so that play never hangs waiting.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
template <class T> class Type;
} // namespace engine

namespace game {

class GoRotate;

class Weapon : public engine::Component, public engine::CollisionListener2D {
public:
    float throwSpeed = 15;
    engine::Handle<engine::Rigidbody2D> rigid;
    engine::Handle<engine::Collider2D> col;
    /// Spins the weapon's look in flight only.
    engine::Handle<GoRotate> goRotate;
    bool isBeingThrown = false;

    static void Describe(engine::Type<Weapon>& type);

    void Start() override;
    virtual void BeingThrown(bool isThrowRight);

    /// Seconds after a throw at which a level still undecided is lost.
    static constexpr float kResultTimeout = 3.0f;
};

class Hammer final : public Weapon {
public:
    static void Describe(engine::Type<Hammer>&) {}
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class RottenEgg final : public Weapon {
public:
    static void Describe(engine::Type<RottenEgg>&) {}
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// Lava on a rotten egg loses the level, once.
    void TriggerWithLava();

private:
    bool _isTriggerWithLava = false;
};

} // namespace game
