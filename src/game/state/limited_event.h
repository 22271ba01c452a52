#pragma once
/// The shared assets of the limited-time event: which event runs, the saved count of its collectible, the
/// rewards the count pays for, and the once-a-launch flag of its teaser. Each is one shared instance.
#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "game/state/identity.h"
#include "game/state/types.h"

#include <memory>
#include <vector>

namespace game {

struct ItemData;
struct LimitedEventConfig;
struct MakeupData;

/// One reward of the event's track: a makeup item or a set of outfit pieces, for a number of collectibles.
struct LimitedEventItemData {
    LimitedEventType limitedEventType = LimitedEventType::Noel;
    int id = 0;
    int bellCost = 0;
    LimitedEventRewardType limitedEventRewardType = LimitedEventRewardType::Accessory;
    /// Named by identity; the records are the catalogs' own.
    MakeupIdentity accessoryReward;
    std::vector<ItemIdentity> outfitReward;
    std::shared_ptr<engine::Sprite> outfitRewardSprite;

    [[nodiscard]] int BellCost() const { return bellCost; }
    [[nodiscard]] LimitedEventRewardType RewardType() const { return limitedEventRewardType; }
    /// The makeup record, or nullptr when the catalog has none of that identity.
    [[nodiscard]] const MakeupData* AccessoryReward() const;
    /// The pieces the catalog has, in the reward's order.
    [[nodiscard]] std::vector<const ItemData*> OutfitReward() const;
    [[nodiscard]] bool IsClaimed() const;
    void SetIsClaimed(bool value) const;

    static void Describe(engine::Type<LimitedEventItemData>& type);
};

struct LimitedEventSelector {
    std::shared_ptr<LimitedEventConfig> currentActiveLimitedEvent;

    /// The running event; never null for shipped content.
    [[nodiscard]] LimitedEventConfig* CurrentActiveLimitedEvent() const { return currentActiveLimitedEvent.get(); }

    static void Describe(engine::Type<LimitedEventSelector>& type);
};

/// The saved number of collectibles not yet spent, and whether one was caught since the last win screen.
struct EventItemCounter {
    int total = 0;

    [[nodiscard]] int Total();
    void SetTotal(int value);
    [[nodiscard]] bool IsPendingClaimAfterLevel() const { return _isPendingClaimAfterLevel; }
    void SetIsPendingClaimAfterLevel(bool value) { _isPendingClaimAfterLevel = value; }

    static void Describe(engine::Type<EventItemCounter>& type);

private:
    /// In memory only: a catch followed by quitting is lost.
    bool _isPendingClaimAfterLevel = false;
};

/// Whether the event's teaser may still show in this launch; every launch starts from the content's value.
struct SessionManagerLimitedEventNotification {
    bool isNewSessionLimitedEventNotification = true;

    static void Describe(engine::Type<SessionManagerLimitedEventNotification>& type);
};

} // namespace game
