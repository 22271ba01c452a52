/*
 * Lets a lava drop burn what it meets and set to stone. A collision first scans for stone, then
 * hands the drop to the other object's reaction, which may call ChangeStone back on it; water, ice
 * and dirty water do so through SetWithLava. Once stone, the drop ignores further contacts.
 */
#include "game/elements/substances/lava_seed2d.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "game/state/observer.h"

namespace game {

void LavaSeed2D::Describe(engine::Type<LavaSeed2D>&) {}
ENGINE_TYPE(LavaSeed2D, Unit)

void LavaSeed2D::OffFunction() {
    Unit::OffFunction();
    CheckLoseWhenTouchZoneLose();
}

void LavaSeed2D::ChangeStone() {
    Unit::ChangeStone();
    OffFunction();
    Observer::LavaCollisionWater.Raise();
}

void LavaSeed2D::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (IsStone()) return;
    const bool nearStone = ScanNeighbours();
    engine::Object& other = collision.gameObject();
    if (!IsStone() && (other.CompareTag(element_tags::kSmallRock) || nearStone)) ChangeStone();
    // Asked even when this drop has just set: the meeting still burns what it met.
    if (auto* reacts = other.GetComponent<ILavaCollision>()) {
        reacts->CollisionLavaSeed2D(*this);
        Observer::SoundLavaDestroying.Raise();
        // Only LavaTrigger is held back by SoundUnit; SoundLavaDestroying is raised at each such
        // contact.
        SoundUnit([] { Observer::LavaTrigger.Raise(); });
    }
}

void LavaSeed2D::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsStone()) return;
    if (auto* reacts = other.object().GetComponent<IlavaTrigger>()) reacts->TriggerLava(*this);
}

void LavaSeed2D::ForceBombCompleted() {
    AfterBlast([this] {
        Observer::CheckLose.Raise(false);
        object().SetActive(false);
    });
}

void LavaSeed2D::Update() {
    // A neighbour already touching brings no new enter event when it sets, so those remembered
    // from the last scan are checked on each update.
    if (!IsStone() && NeighbourTurnedStone()) ChangeStone();
}

void LavaSeed2D::OnDestroy() {
    Element::OnDestroy();
    _sequence.Kill();
}

} // namespace game
