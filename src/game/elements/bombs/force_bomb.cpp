/*
 * Turns a blast into forces on single bodies. The Normal functions take a collider, find its body,
 * pass it to ForceBomb2D or ForceBomb3D and then run the callback, even when there was no body to
 * push. Conversion to 3D is a separate step that applies no force itself.
 */
#include "game/elements/bombs/force_bomb.h"

#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "game/elements/substances/circle_object.h"

namespace game::ForceBomb {

namespace {
constexpr float kTooClose = 0.00001f;
constexpr float kFlatShare = 0.5f;

// Unit vector from one point to the other, or zero when they almost coincide, which avoids
// dividing by a vanishing length.
template <class V> V Away(V from, V to) {
    const V d = to - from;
    const float length = glm::length(d);
    return length < kTooClose ? V(0) : d / length;
}
} // namespace

void ForceBomb2D(engine::Rigidbody2D& rb, engine::vec2 posTarget, engine::vec2 posBomb, float force) {
    // With force 100, a bomb at (0, 0) and a target at (3, 4), the direction is (0.6, 0.8) and the
    // push (30, 40). Distance does not weaken it.
    rb.AddForce(Away(posBomb, posTarget) * force * kFlatShare);
}

void ForceBomb3D(engine::Rigidbody& rb, engine::vec3 posTarget, engine::vec3 thisPos, float force) {
    // Drawn in this order, so a seeded run throws alike.
    engine::Random& random = engine::Random::Main();
    const float up = random.Range(0.2f, 0.5f);
    const float towardsViewer = random.Range(-3.0f, -1.0f);
    const float spread = random.Range(2.0f, 4.0f);
    const engine::vec3 direction = Away(thisPos, posTarget);
    const float share = random.Range(0.2f, 0.3f);
    // The random part is added to the unit direction, so even a body at the blast's centre is
    // thrown. With up 0.3, towardsViewer -2 and spread 3 it is (0, 0.9, -6).
    rb.AddForce((direction + engine::vec3(0, up, towardsViewer) * spread) * force * share);
}

void ForceBombNormal2D(engine::Collider2D& hit, engine::vec3 bombPos, float force,
                       const std::function<void()>& forceCompleted) {
    if (engine::Rigidbody2D* body = hit.AttachedRigidbody())
        ForceBomb2D(*body, engine::vec2(hit.transform().Position()), engine::vec2(bombPos), force);
    if (forceCompleted) forceCompleted();
}

void ForceBombNormal3D(engine::Collider& hit, engine::vec3 bombPos, float force,
                       const std::function<void()>& forceCompleted) {
    engine::Object& target = hit.object();
    for (engine::Collider* c : target.GetComponents<engine::Collider>())
        c->SetEnabled(false);
    if (auto* body = target.GetComponent<engine::Rigidbody>()) {
        // Constraints are cleared before the force, as a frozen axis would not answer to it.
        body->SetConstraints(0);
        ForceBomb3D(*body, target.transform().Position(), bombPos, force);
    }
    if (forceCompleted) forceCompleted();
}

void ChangeElementToPhysic3D(engine::Collider2D& hit, std::vector<Element*>& converted) {
    auto* element = hit.object().GetComponent<Element>();
    if (!element) return;
    converted.push_back(element);
    element->ChangeTo3DPhysics(nullptr);
}

} // namespace game::ForceBomb
