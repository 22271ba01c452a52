/*
 * Shuttles a pin between two rail ends and tracks the bodies stacked on it. A touch starts one
 * slide through MoveRepeatPin, and its completion makes the pin Idle again. Separately, each
 * physics step Carry rebuilds the contact flags by spreading out from the pin's own body through
 * Catch. Carry only keeps the list up to date; it does not move the bodies itself.
 */
#include "game/elements/pins/repeat_pin2d.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/pins/molding_pin.h"
#include "game/elements/pins/pin_moves.h"

#include <algorithm>

namespace game {

void RepeatPin2D::Describe(engine::Type<RepeatPin2D>& type) {
    type.Field("pinTypeMove", &RepeatPin2D::pinTypeMove)
        .Field("IsStartPos1", &RepeatPin2D::IsStartPos1)
        .Field("Pos1", &RepeatPin2D::Pos1)
        .Field("Pos2", &RepeatPin2D::Pos2)
        .Field("moldingPin", &RepeatPin2D::moldingPin)
        .Field("rb2D", &RepeatPin2D::rb2D)
        .Field("m_Collider", &RepeatPin2D::m_Collider)
        .Field("maxDistance", &RepeatPin2D::maxDistance);
}
ENGINE_TYPE(RepeatPin2D, Pin2D)

void RepeatPin2D::Awake() {
    constexpr std::size_t kCaughtCapacity = 128;
    m_CaughtObjects.reserve(kCaughtCapacity);
    m_ContactPoints.reserve(kMaxContacts);
    if (!m_Collider) m_Collider = object().GetComponent<engine::Collider2D>();
    // This override replaces the base Awake, so the fit to the skin is repeated here.
    UpdatePin();
    if (MoldingPin* rail = moldingPin.Get()) rail->UpdateMoldingPin();
    if (PinType != PinType::Repeat) return;
    const engine::Transform* start = IsStartPos1 ? Pos1.Get() : Pos2.Get();
    if (!start) return;
    const engine::vec3 at = start->Position();
    // Only x and y come from the rail end; the pin keeps its own depth.
    transform().SetPosition({at.x, at.y, transform().Position().z});
}

void RepeatPin2D::MoveRepeatPin() {
    const engine::Transform* p1 = Pos1.Get();
    const engine::Transform* p2 = Pos2.Get();
    if (!p1 || !p2) {
        // MovePin has already set Moving, so without this a pin lacking an end would never accept
        // another touch.
        pinState = PinState::Idle;
        return;
    }
    const MoldingPin* rail = moldingPin.Get();
    // The rail sets the duration whatever distance is left: length 6 at speed 3 gives 2 seconds.
    // Without a rail it is 1 second.
    sequence = SlideToOtherEnd(*this, rb2D.Get(), pinTypeMove, *p1, *p2, maxDistance, rail ? rail->TimeMove() : 1.0f)
                   .OnComplete([this] { pinState = PinState::Idle; });
}

void RepeatPin2D::Catch(engine::Rigidbody2D& body) {
    std::vector<engine::Collider2D*> touching;
    body.GetContacts(contactFilter, touching);
    // Contacts beyond the first 20 are dropped for this body in this step.
    if (touching.size() > static_cast<std::size_t>(kMaxContacts)) touching.resize(kMaxContacts);
    for (engine::Collider2D* other : touching) {
        engine::Rigidbody2D* otherBody = other->AttachedRigidbody();
        if (!otherBody) continue;
        auto caught = std::ranges::find_if(
            m_CaughtObjects, [otherBody](const CaughtObject& c) { return c.rigidbody.Get() == otherBody; });
        // A body already listed needs no resting test: any contact with a body being checked keeps
        // it flagged.
        if (caught != m_CaughtObjects.end()) {
            caught->inContact = true;
            continue;
        }
        // Skipping the pin's own body matters when Catch runs for a body lying on it, which
        // touches the pin as well.
        if (otherBody->BodyType() == engine::BodyType2D::Static || otherBody == rb2D.Get()) continue;
        // Resting on top: the other body stands above this one, within the pin's reach.
        const engine::vec2 from = body.Position();
        const engine::vec2 gap = otherBody->Position() - from;
        const float len = glm::length(gap);
        // The ratio is the cosine of the angle from straight up. A gap of (0.3, 0.9) gives about
        // 0.95 and is caught; (1, 1) gives about 0.71 and is not. Coinciding centres are skipped
        // before the division.
        if (len <= 0 || gap.y / len <= kRestingDot) continue;
        // Added as in contact but unchecked, so that Carry goes on to look at what rests on this
        // body in the same step.
        m_CaughtObjects.push_back({otherBody, other, true, false});
    }
}

void RepeatPin2D::Carry() {
    // Bodies destroyed since the last step leave the list here, before anything reads them.
    std::erase_if(m_CaughtObjects, [](const CaughtObject& c) { return !c.rigidbody.Get() || !c.collider.Get(); });
    // Bodies that lost contact stay listed with inContact false, so readers of the list must look
    // at that flag.
    for (CaughtObject& c : m_CaughtObjects)
        c.inContact = c.checkedThisFrame = false;
    if (engine::Rigidbody2D* own = rb2D.Get()) Catch(*own);
    bool again = true;
    // Box A on the pin and box B on A: the pin's Catch lists A, A's lists B, and B's finds nothing
    // new. Another pass picks up entries flagged behind the index. Each entry is checked at most
    // once a step, so the loop ends.
    while (again) {
        again = false;
        for (std::size_t i = 0; i < m_CaughtObjects.size(); ++i) {
            CaughtObject& c = m_CaughtObjects[i];
            if (!c.inContact || c.checkedThisFrame) continue;
            // Marked before Catch, which may grow the vector and leave the reference c dangling; c
            // must not be used after that call. The index loop is needed for the same reason.
            c.checkedThisFrame = true;
            if (auto* body = c.rigidbody.Get()) Catch(*body);
            again = true;
        }
    }
}

void RepeatPin2D::FixedUpdate() { Carry(); }

void RepeatPin2D::OnDisable() { sequence.Kill(); }

} // namespace game
