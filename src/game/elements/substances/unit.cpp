/*
 * Holds what the particles share: setting to stone, finding stone nearby, and timing sounds and
 * blasts. A subclass calls ScanNeighbours at a contact, which answers for that moment and fills
 * _listLastCol, and may later ask NeighbourTurnedStone about that list. ChangeStone marks the
 * particle by its tag, the sign by which other particles' scans find it, so stone travels from one
 * to the next.
 */
#include "game/elements/substances/unit.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/substances/lava_seed2d.h"
#include "game/state/observer.h"

#include <algorithm>

namespace game {

ENGINE_ENUM(Unit::EStoneState, None, Stone)

void Unit::Describe(engine::Type<Unit>& type) {
    type.Field("col", &Unit::col)
        .Field("effect", &Unit::effect)
        .Field("effect2", &Unit::effect2)
        .Field("sp", &Unit::sp)
        .Field("rock", &Unit::rock)
        .Field("_layer", &Unit::_layer);
}
ENGINE_TYPE(Unit, Element)

void Unit::ChangeStone() {
    if (activeChangeStone) return;
    object().SetTag(element_tags::kSmallRock);
    object().SetLayer(element_layers::kStone);
    activeChangeStone = true;
    StoneState = EStoneState::Stone;
    // Tag, layer and state have changed already, while the looks swap 0.1 seconds later, so
    // neighbours can react before the stone is seen.
    stoneLook_ = Timers().After(kStoneLookDelay, [this] {
        if (auto* look = rock.Get()) look->SetActive(true);
        if (auto* liquid = sp.Get()) liquid->object().SetActive(false);
        if (auto* e = effect.Get()) e->SetActive(false);
        if (auto* e = effect2.Get()) e->SetActive(false);
    });
    OffFunction();
}

void Unit::SoundUnit(const std::function<void()>& actionSound) {
    if (isTriggerSound) return;
    isTriggerSound = true;
    if (actionSound) actionSound();
    sequence = Timers().After(kSoundThrottle, [this] { isTriggerSound = false; });
}

void Unit::OnDisable() { sequence.Kill(); }

bool Unit::ScanNeighbours() {
    const engine::CircleCollider2D* own = col.Get();
    // A radius of 0.1 at scale 2 scans 0.2 + 0.025 = 0.225 around the centre. Without a collider
    // just the margin is scanned.
    const float radius = (own ? own->radius * transform().LossyScale().x : 0.0f) + kNeighbourMargin;
    std::vector<engine::Collider2D*> found;
    engine::Physics2D::OverlapCircleAll(engine::vec2(transform().Position()), radius, found, _layer);
    _listLastCol.clear();
    bool stone = false;
    for (engine::Collider2D* c : found) {
        // Stone is tested before the limit, so a sixth neighbour still counts in the answer though
        // just five are remembered.
        if (c->object().CompareTag(element_tags::kSmallRock)) stone = true;
        if (&c->object() == &object() || _listLastCol.size() >= kWatchedNeighbours) continue;
        const bool listed = std::ranges::any_of(_listLastCol, [c](const auto& h) { return h.Get() == c; });
        if (!listed) _listLastCol.emplace_back(c);
    }
    return stone;
}

bool Unit::NeighbourTurnedStone() const {
    return std::ranges::any_of(_listLastCol, [](const engine::Handle<engine::Collider2D>& h) {
        const engine::Collider2D* c = h.Get();
        // A neighbour destroyed since the scan gives null and is passed over.
        return c && c->object().CompareTag(element_tags::kSmallRock);
    });
}

void Unit::SetWithLava(LavaSeed2D& lava) {
    Observer::LavaMelt.Raise();
    lava.ChangeStone();
    ChangeStone();
}

void Unit::AfterBlast(std::function<void()> then) {
    // A new blast restarts the wait: blasts at 0 and 2 seconds run the action at 5.
    _sequence.Kill();
    _sequence = Timers().After(kBlastLifetime, std::move(then));
}

} // namespace game
