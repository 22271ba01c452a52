/*
 * Carries an event collectible from being caught to being credited. The checker's trigger or a
 * direct call with a position starts one of two tween chains, and both end in MarkCollected, which
 * flags the counter and hides the item. The collecting_ flag is set when a chain starts and is
 * never cleared: it blocks a second catch and keeps a win from hiding the item halfway. Hazards
 * and a loss hide the item without flagging the counter.
 */
#include "game/elements/event/noel_event_item.h"

#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/element_level.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/state/limited_event.h"
#include "game/state/limited_event_config.h"
#include "game/state/observer.h"

namespace game {

namespace {
constexpr float kTurnSeconds = 0.5f;
constexpr float kFlySeconds = 0.5f;
constexpr float kHop = 0.8f;
constexpr float kEffectSeconds = 3.0f;
} // namespace

void NoelEventItem::Describe(engine::Type<NoelEventItem>& type) {
    type.Field("itemRigidbody", &NoelEventItem::itemRigidbody)
        .Field("timeScaleUp", &NoelEventItem::timeScaleUp)
        .Field("timeScaleDown", &NoelEventItem::timeScaleDown)
        .Field("scaleUpMultiplier", &NoelEventItem::scaleUpMultiplier)
        .Field("eventItemCounter", &NoelEventItem::eventItemCounter)
        .Field("limitedEventSelector", &NoelEventItem::limitedEventSelector);
}
ENGINE_TYPE(NoelEventItem, engine::Component)

void NoelEventItem::Awake() {
    LimitedEventConfig* event = limitedEventSelector ? limitedEventSelector->CurrentActiveLimitedEvent() : nullptr;
    if (!event || event->IsEventEnded()) object().SetActive(false);
    Observer::WinLevel.Subscribe(this, &NoelEventItem::OnWinLevel);
    Observer::LoseLevel.Subscribe(this, &NoelEventItem::OnLoseLevel);
}

void NoelEventItem::OnDestroy() {
    // The observers are shared and outlive the item; a subscription left behind would call into a
    // destroyed object.
    Observer::WinLevel.UnsubscribeAll(*this);
    Observer::LoseLevel.UnsubscribeAll(*this);
}

void NoelEventItem::OnWinLevel(Level&) {
    // An item being caught is left active so that its tweens can still reach MarkCollected.
    if (!collecting_) object().SetActive(false);
}

void NoelEventItem::OnLoseLevel(Level&) { object().SetActive(false); }

void NoelEventItem::StopBody() const {
    // Out of the simulation the body neither falls nor collides, so physics does not pull against
    // the tweens.
    if (engine::Rigidbody2D* body = itemRigidbody.Get()) body->SetSimulated(false);
}

void NoelEventItem::MarkCollected() {
    if (eventItemCounter) eventItemCounter->SetIsPendingClaimAfterLevel(true);
    object().SetActive(false);
}

void NoelEventItem::OnCollideCheckBox() {
    if (collecting_) return;
    StopBody();
    AnimateCollectItem();
}

void NoelEventItem::AnimateCollectItem() {
    collecting_ = true;
    Tweens().Rotate(transform(), {0, 45, 0}, kTurnSeconds).OnComplete([this] {
        // The swell is relative to the item's own size: a scale of 2 with multiplier 1.2 peaks at
        // 2.4.
        const engine::vec3 scale = transform().LocalScale();
        Tweens().Scale(transform(), scale * scaleUpMultiplier, timeScaleUp).OnComplete([this] {
            Tweens().Scale(transform(), 0.0f, timeScaleDown);
        });
        // Half of the whole scaling time, so rise and fall together last as long as swell and
        // shrink: (0.2 + 0.4) / 2 gives 0.3 s each way, and the credit comes as the item reaches
        // zero size.
        const float hop = (timeScaleUp + timeScaleDown) / 2;
        const float y = transform().Position().y;
        Tweens().MoveY(transform(), y + kHop, hop).OnComplete([this, y, hop] {
            Tweens().MoveY(transform(), y, hop).OnComplete([this] { MarkCollected(); });
        });
    });
}

void NoelEventItem::AnimateCollectItem(engine::vec3 position) {
    // An item already hidden by a hazard or a loss must not be credited, hence the activity test.
    if (!object().ActiveInHierarchy() || collecting_) return;
    StopBody();
    collecting_ = true;
    Tweens().Move(transform(), position, kFlySeconds).OnComplete([this] {
        Tweens().Scale(transform(), 0.0f, timeScaleDown).OnComplete([this] { MarkCollected(); });
    });
}

void NoelEventItem::DestroyByHazard() {
    // The effect hangs under the level's root, not under the item, so hiding the item does not
    // hide it.
    SpawnEffectInLevel(VisualEffectType::DestroyFood, transform().Position(), kEffectSeconds);
    object().SetActive(false);
}

void NoelEventItem::CollisionLavaSeed2D(LavaSeed2D&) { DestroyByHazard(); }
void NoelEventItem::ForceBombCompleted() { DestroyByHazard(); }
void NoelEventItem::ExecuteLaserTrigger() { DestroyByHazard(); }

void EventItemChecker::Describe(engine::Type<EventItemChecker>&) {}
ENGINE_TYPE(EventItemChecker, engine::Component)

void EventItemChecker::OnTriggerEnter2D(engine::Collider2D& other) {
    IEventItem* item = other.GetComponent<IEventItem>();
    // The collider may sit on a child of the item, so the parents are searched when its own object
    // has no IEventItem.
    if (!item) item = other.GetComponentInParent<IEventItem>();
    if (item) item->OnCollideCheckBox();
}

void EventItemSpawner::Describe(engine::Type<EventItemSpawner>& type) {
    type.Field("eventItem", &EventItemSpawner::eventItem);
}
ENGINE_TYPE(EventItemSpawner, engine::Component)

void EventItemSpawner::SpawnEventItem(engine::vec3 position) {
    // The referenced object itself is shown and moved, not a copy, so a second call moves the same
    // item.
    engine::Object* item = eventItem.Get();
    if (!item) return;
    item->SetActive(true);
    item->transform().SetPosition(position);
}

} // namespace game
