#include "game/elements/weapons/traps.h"

#include "engine/content/type.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "game/elements/bombs/bomb2d.h"
#include "game/state/observer.h"

#include <glm/geometric.hpp>

namespace game {

ENGINE_TYPE(RockPullPin, CircleObject)
ENGINE_TYPE(Spike)
ENGINE_TYPE(PoisonGas)

namespace {
/// What the contact reached: the other body's object when it has one.
engine::Object& Reached(const engine::Collision2D& collision) {
    return collision.otherRigidbody ? collision.otherRigidbody->object() : collision.gameObject();
}
} // namespace

void RockPullPin::Destroy() { object().SetActive(false); }

void RockPullPin::OnCollisionEnter2D(const engine::Collision2D& collision) {
    auto& reached = Reached(collision);
    // A rock sets off any bomb it lands on, TNT included, which no other touch does.
    if (auto* bomb = reached.GetComponent<Bomb2D>()) bomb->Exploding(nullptr);
    if (auto* target = reached.GetComponent<IStoneCollision>())
        target->CollisionStone(*this, glm::length(collision.relativeVelocity));
}

void Spike::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (auto* target = Reached(collision).GetComponent<ISpikeCollision>()) target->OnSpikeCollision();
}

void PoisonGas::Start() { Observer::SoundPoisonGas.Raise(); }
void PoisonGas::OnDestroy() { Observer::PauseSoundFxLoop.Raise(); }

void PoisonGas::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (auto* target = Reached(collision).GetComponent<IPoison>()) target->OnPoisonInteraction();
}

} // namespace game
