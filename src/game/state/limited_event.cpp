/*
 * Resolves the rewards of the limited-time event to catalog records and keeps the player's
 * progress in the save. A reward stores identities, which are looked up through ConfigController
 * on each request. Claims are saved per event type and reward id, while the collectible count has
 * a single key.
 */
#include "game/state/limited_event.h"

#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/item_config.h"
#include "game/state/limited_event_config.h"
#include "game/state/makeup_config.h"

#include <fmt/format.h>

namespace game {

namespace {
// The key carries no event name, so the count is shared by whichever event is running.
constexpr const char* kItemCountKey = "limited_event_item_count";
}

const MakeupData* LimitedEventItemData::AccessoryReward() const {
    // Without a loaded makeup catalog the answer is null, the same as for an unknown identity, so
    // callers handle both cases with one check.
    const MakeupConfig* makeup = ConfigController::MakeupConfig();
    return makeup ? makeup->GetMakeupData(accessoryReward.type, accessoryReward.id) : nullptr;
}

std::vector<const ItemData*> LimitedEventItemData::OutfitReward() const {
    std::vector<const ItemData*> pieces;
    const ItemConfig* items = ConfigController::ItemConfig();
    if (!items) return pieces;
    // An identity the catalog lacks is skipped, so the result can be shorter than outfitReward and
    // its indexes need not line up with it.
    for (const ItemIdentity& identity : outfitReward)
        if (const ItemData* item = items->GetItemData(identity)) pieces.push_back(item);
    return pieces;
}

bool LimitedEventItemData::IsClaimed() const {
    // Noel with id 2 reads "is_unlocked_limited_event_item_Noel_2". A reward never claimed has no
    // entry and falls back to 0, which counts as unclaimed.
    return Data::GetInt(fmt::format("is_unlocked_limited_event_item_{}_{}", engine::EnumName(limitedEventType), id),
                        0) > 0;
}

void LimitedEventItemData::SetIsClaimed(bool value) const {
    // The format must stay identical to the one in IsClaimed, or claims would be written where
    // they are not read.
    Data::SetInt(fmt::format("is_unlocked_limited_event_item_{}_{}", engine::EnumName(limitedEventType), id),
                 value ? 1 : 0);
}

void LimitedEventItemData::Describe(engine::Type<LimitedEventItemData>& type) {
    type.Field("limitedEventType", &LimitedEventItemData::limitedEventType)
        .Field("id", &LimitedEventItemData::id)
        .Field("bellCost", &LimitedEventItemData::bellCost)
        .Field("limitedEventRewardType", &LimitedEventItemData::limitedEventRewardType)
        .Field("accessoryReward", &LimitedEventItemData::accessoryReward)
        .Field("outfitReward", &LimitedEventItemData::outfitReward)
        .Field("outfitRewardSprite", &LimitedEventItemData::outfitRewardSprite);
}

void LimitedEventSelector::Describe(engine::Type<LimitedEventSelector>& type) {
    type.Field("currentActiveLimitedEvent", &LimitedEventSelector::currentActiveLimitedEvent);
}

int EventItemCounter::Total() {
    // The save is the authority: the member is overwritten on each call and may be out of date
    // until then. With nothing saved the count is 0, whatever value the member held.
    total = Data::GetInt(kItemCountKey, 0);
    return total;
}

void EventItemCounter::SetTotal(int value) {
    // Member and save are updated together. The value is stored as given, without a lower bound,
    // so the caller checks the price before spending.
    total = value;
    Data::SetInt(kItemCountKey, value);
}

void EventItemCounter::Describe(engine::Type<EventItemCounter>& type) { type.Field("total", &EventItemCounter::total); }

void SessionManagerLimitedEventNotification::Describe(engine::Type<SessionManagerLimitedEventNotification>& type) {
    type.Field("isNewSessionLimitedEventNotification",
               &SessionManagerLimitedEventNotification::isNewSessionLimitedEventNotification);
}

ENGINE_TYPE(LimitedEventItemData)
ENGINE_TYPE(LimitedEventSelector)
ENGINE_TYPE(EventItemCounter)
ENGINE_TYPE(SessionManagerLimitedEventNotification)

} // namespace game
