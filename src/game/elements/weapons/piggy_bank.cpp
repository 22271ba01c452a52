/*
 * Breaks the pig by moving it from 2D to 3D physics. SpawnCoin shows the gem pack, strips the
 * pig's own 2D colliders and body, and passes each piece still alive to AddPhysic3DToPieces, which
 * fits it with colliders and a body and launches it. From then on PieceOfPig supplies the fall at
 * each fixed step.
 */
#include "game/elements/weapons/piggy_bank.h"

#include "engine/content/type.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/state/observer.h"

#include <glm/geometric.hpp>

namespace game {

ENGINE_TYPE(PigPullPin, ElementLevel)
ENGINE_TYPE(PieceOfPig)

namespace {
constexpr float kPieceMass = 3;
constexpr float kPieceRadius = 0.3f;
/// After this the pieces fall through everything.
constexpr float kSolidSeconds = 0.1f;
} // namespace

void PigPullPin::Describe(engine::Type<PigPullPin>& type) {
    type.Field("packGem", &PigPullPin::packGem)
        .Field("forceExplosion", &PigPullPin::forceExplosion)
        .Field("listPieces", &PigPullPin::listPieces);
}
void PieceOfPig::Describe(engine::Type<PieceOfPig>& type) { type.Field("rb", &PieceOfPig::rb); }

void PigPullPin::CollisionLavaSeed2D(LavaSeed2D&) {
    // SpawnCoin is not called on this path, so the pack is not shown and no piece flies.
    object().SetActive(false);
    Observer::LavaMelt.Raise();
}

void PigPullPin::SpawnCoin() {
    Observer::OnPigExplosion.Raise();
    if (engine::Object* pack = packGem.Get()) pack->SetActive(true);
    for (engine::Collider2D* collider : object().GetComponents<engine::Collider2D>())
        collider->Destroy();
    if (engine::Rigidbody2D* body = object().GetComponent<engine::Rigidbody2D>()) body->Destroy();
    for (const auto& handle : listPieces)
        if (engine::Object* piece = handle.Get()) AddPhysic3DToPieces(*piece);
}

void PigPullPin::AddPhysic3DToPieces(engine::Object& piece) {
    auto& solid = piece.AddComponent<engine::SphereCollider>();
    solid.radius = kPieceRadius;
    auto& trigger = piece.AddComponent<engine::SphereCollider>();
    trigger.radius = kPieceRadius;
    trigger.isTrigger = true;
    auto& fall = piece.AddComponent<PieceOfPig>();
    engine::Rigidbody* body = piece.GetComponent<engine::Rigidbody>();
    if (!body) {
        body = &piece.AddComponent<engine::Rigidbody>();
        body->SetContinuous(true);
        body->mass = kPieceMass;
        // A piece stays in the level's plane and can spin only about z.
        body->SetConstraints(static_cast<int>(engine::Freeze3D::PositionZ) |
                             static_cast<int>(engine::Freeze3D::RotationX) |
                             static_cast<int>(engine::Freeze3D::RotationY));
        fall.rb = body;
    }
    // The push looks the body up on the piece, so it has to come after the body is added.
    AddForceToPiece(piece);
    // A handle instead of a reference, because the piece may be destroyed before the timer fires.
    engine::Handle<engine::SphereCollider> held(solid);
    Timers().After(kSolidSeconds, [held] {
        if (engine::SphereCollider* c = held.Get()) {
            c->isTrigger = true;
            c->Refresh();
        }
    });
}

void PigPullPin::AddForceToPiece(engine::Object& piece) {
    engine::Random& random = engine::Random::Main();
    const float r1 = random.Range(3.2f, 5.5f);
    const float r2 = random.Range(-3.0f, -1.0f);
    const float r3 = random.Range(2.0f, 4.0f);
    const engine::vec3 toPig = transform().Position() - piece.transform().Position();
    constexpr float kTooClose = 0.00001f;
    const float distance = glm::length(toPig);
    // A piece sitting on the pig's centre has no direction, and dividing by its distance would
    // blow up.
    const engine::vec3 d = distance <= kTooClose ? engine::vec3(0) : toPig / distance;
    const float r4 = random.Range(0.2f, 0.27f);
    // The upward part dominates, as d is at most one unit long. With forceExplosion at 10 it runs
    // from 2 * 3.2 * 10 * 0.2 = 12.8 to 4 * 5.5 * 10 * 0.27 = 59.4.
    if (engine::Rigidbody* body = piece.GetComponent<engine::Rigidbody>())
        body->AddForce((d + r3 * engine::vec3(0, r1, r2)) * forceExplosion * r4);
}

void PieceOfPig::FixedUpdate() {
    engine::Rigidbody* body = rb.Get();
    if (!body) return;
    // The built-in pull is turned off so that it does not add to the one applied below.
    body->useGravity = false;
    // Force is mass times acceleration, so the second mass factor multiplies the fall itself: mass
    // 3 falls at 3 g, and changing the mass changes the speed of the fall.
    body->AddForce(engine::Physics::Gravity() * body->mass * body->mass);
}

} // namespace game
