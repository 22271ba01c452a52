/*
 * Drives an ice shard from its contacts: it first looks for stone that would set it, then, if
 * still ice, asks what it met to freeze. Collisions go through Touch and IIceCollision, triggers
 * through IIceTrigger. With no Update of its own, the shard notices a neighbour that sets later
 * only at its next contact or trigger.
 */
#include "game/elements/substances/ice_seed2d.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/substances/lava_seed2d.h"
#include "game/state/observer.h"

namespace game {

void IceSeed2D::Describe(engine::Type<IceSeed2D>&) {}
ENGINE_TYPE(IceSeed2D, Unit)

void IceSeed2D::OnCollisionEnter2D(const engine::Collision2D& collision) { Touch(collision); }
// A shard resting on a character keeps freezing it: she may have been busy when it landed.
void IceSeed2D::OnCollisionStay2D(const engine::Collision2D& collision) { Touch(collision); }

void IceSeed2D::Touch(const engine::Collision2D& collision) {
    if (activeChangeStone) return;
    const bool nearStone = ScanNeighbours();
    engine::Object& other = collision.gameObject();
    if (other.CompareTag(element_tags::kSmallRock) || nearStone) ChangeStone();
    // ChangeStone swaps the tag at once, so a shard that set just above stops here and freezes
    // nothing.
    if (object().CompareTag(element_tags::kSmallRock)) return;
    if (auto* freezes = other.GetComponent<IIceCollision>()) freezes->CollisionIce(*this);
}

void IceSeed2D::OnTriggerEnter2D(engine::Collider2D& other) {
    const bool nearStone = ScanNeighbours();
    if (other.object().CompareTag(element_tags::kSmallRock) || nearStone) ChangeStone();
    if (object().CompareTag(element_tags::kSmallRock)) return;
    if (auto* freezes = other.object().GetComponent<IIceTrigger>()) freezes->TriggerIce(*this);
}

void IceSeed2D::CollisionLavaSeed2D(LavaSeed2D& lava) { SetWithLava(lava); }

void IceSeed2D::ForceBombCompleted() {
    AfterBlast([this] {
        object().SetActive(false);
        Observer::CheckLose.Raise(false);
    });
}

void IceSeed2D::OnDestroy() {
    Element::OnDestroy();
    // The blast callback uses this shard, so it must not fire once the shard is gone.
    _sequence.Kill();
}

} // namespace game
