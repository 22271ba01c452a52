/*
 * Polls the selector's active event once a second and copies whether it has ended onto the
 * matching items of the makeup and item catalogs.
 */
#include "game/flow/limited_event_manager.h"

#include "engine/content/type.h"
#include "game/state/config_controller.h"
#include "game/state/item_config.h"
#include "game/state/limited_event.h"
#include "game/state/limited_event_config.h"
#include "game/state/makeup_config.h"

namespace game {

namespace {
constexpr float kPollSeconds = 1;
}

void LimitedEventManager::Describe(engine::Type<LimitedEventManager>& type) {
    type.Field("limitedEventSelector", &LimitedEventManager::limitedEventSelector);
}
ENGINE_TYPE(LimitedEventManager, engine::Component)

void LimitedEventManager::Awake() {
    // Sets the marks within Awake itself, whenever the timer's first tick comes.
    Poll();
    poll_ = Timers().Every(kPollSeconds, [this] { Poll(); });
}

void LimitedEventManager::Poll() const {
    LimitedEventConfig* event = limitedEventSelector ? limitedEventSelector->CurrentActiveLimitedEvent() : nullptr;
    // With no selector or no active event the marks stay as the last poll left them.
    if (!event) return;
    // Passes false as well as true, so a running event clears marks set earlier.
    SetStateLimitedEventItems(event->limitedEventType, event->IsEventEnded());
}

// Both conditions must hold: an item of the same event type but another buy type is left alone.
// Either catalog may be null and is then skipped without affecting the other.
void LimitedEventManager::SetStateLimitedEventItems(LimitedEventType currentLimitedEventType, bool isEnded) {
    if (const MakeupConfig* makeup = ConfigController::MakeupConfig())
        for (const MakeupData& item : makeup->makeUpData)
            if (item.buyType == BuyType::LimitedEvent && item.limitedEventType == currentLimitedEventType)
                item.SetIsItemOfEndedLimitedEvent(isEnded);
    if (const ItemConfig* items = ConfigController::ItemConfig())
        for (const ItemData& item : items->itemData)
            if (item.buyType == BuyType::LimitedEvent && item.limitedEventType == currentLimitedEventType)
                item.SetIsItemOfEndedLimitedEvent(isEnded);
}

} // namespace game
