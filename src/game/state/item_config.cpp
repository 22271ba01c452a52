/*
 * Answers what the player owns and wears, and picks pieces for the shop and for gifts. ItemData
 * turns its identity into a save key and goes through Data, while ItemConfig filters its list with
 * those answers, so each query reflects the save at that moment. Ownership passes through a shared
 * selector in Data that must name the item before the flag is read or written.
 */
#include "game/state/item_config.h"

#include "game/state/catalog.h"
#include "game/state/data.h"

#include <fmt/format.h>

namespace game {

namespace {

// The getter and setter of one worn id, kept together so that reading and equipping use the same
// slot.
struct Slot {
    int (*get)();
    void (*set)(const int&);
};

const Slot* SlotOf(ItemType type) {
    static const Slot pin{&Data::CurrentPinId, &Data::SetCurrentPinId};
    static const Slot top{&Data::CurrentWomenTopId, &Data::SetCurrentWomenTopId};
    static const Slot bottom{&Data::CurrentWomenBottomId, &Data::SetCurrentWomenBottomId};
    static const Slot shoe{&Data::CurrentWomenShoeId, &Data::SetCurrentWomenShoeId};
    switch (type) {
    case ItemType::Pin:
        return &pin;
    case ItemType::Top:
        return &top;
    case ItemType::Bottom:
        return &bottom;
    case ItemType::Shoe:
        return &shoe;
    }
    // A type outside the four slots has nowhere to be worn: IsEquipped then answers false and
    // SetIsEquipped does nothing.
    return nullptr;
}

// Top with number 3 gives "is_outfit_Top_item_with_id_3_from_an_ended_event". The reader and the
// writer both build the key here, so they cannot drift apart.
std::string EndedEventKey(const ItemData& item) {
    return fmt::format("is_outfit_{}_item_with_id_{}_from_an_ended_event", engine::EnumName(item.itemType),
                       item.numberID);
}

} // namespace

bool ItemData::IsUnlocked() const {
    // Selects the item that the next call asks about. Even this const query changes shared state,
    // so code that sets the selector itself must do so right before its own access.
    Data::IdItemUnlocked = Identity();
    return Data::IsItemUnlocked();
}

void ItemData::SetIsUnlocked(bool value) const {
    Data::IdItemUnlocked = Identity();
    Data::SetIsItemUnlocked(value);
    // Locking an item saves the flag and stops here, without telling listeners. The events below
    // come after the write, so a listener that asks for ownership sees the new value.
    if (!value) return;
    (itemType == ItemType::Pin ? Observer::AchievePin : Observer::AchieveOutfit).Raise();
    Observer::UnlockItemDone.Raise();
    Observer::UnlockItemDoneParams.Raise(*this);
}

bool ItemData::IsEquipped() const {
    const Slot* slot = SlotOf(itemType);
    return slot && slot->get() == numberID;
}

void ItemData::SetIsEquipped(bool) const {
    // A slot holds one id, so this replaces the piece worn before. Ownership is not checked here.
    if (const Slot* slot = SlotOf(itemType)) slot->set(numberID);
}

bool ItemData::IsItemOfEndedLimitedEvent() const { return Data::GetBool(EndedEventKey(*this), false); }
void ItemData::SetIsItemOfEndedLimitedEvent(bool value) const { Data::SetBool(EndedEventKey(*this), value); }

const ItemData* ItemConfig::GetItemData(ItemType type, int number) const {
    return catalog::First(itemData, [&](const ItemData& i) { return i.itemType == type && i.numberID == number; });
}

const ItemData* ItemConfig::GetItemData(const ItemIdentity& identity) const {
    return GetItemData(identity.itemType, identity.numberID);
}

std::vector<const ItemData*> ItemConfig::GetListItem(ItemType type) const {
    return catalog::Where(itemData, [&](const ItemData& i) { return i.itemType == type; });
}

const ItemData* ItemConfig::RandomShop(ItemType type) const {
    // The kind is tested first, so the save is not consulted for pieces of other kinds. A piece
    // marked as left from an ended event qualifies whatever its buy type.
    return catalog::Pick(catalog::Where(itemData, [&](const ItemData& i) {
        return i.itemType == type && !i.IsUnlocked() &&
               (i.IsItemOfEndedLimitedEvent() || i.buyType == BuyType::BuyRandom);
    }));
}

// Unlike the shop panels this spans every kind, pins included, and the ended-event mark does not
// count.
const ItemData* ItemConfig::GetItemDataGift() const {
    return catalog::Pick(
        catalog::Where(itemData, [](const ItemData& i) { return i.buyType == BuyType::BuyRandom && !i.IsUnlocked(); }));
}

int ItemConfig::GetNumberAchieveOutfit() const {
    return catalog::Count(itemData, [](const ItemData& i) { return i.itemType != ItemType::Pin && i.IsUnlocked(); });
}

int ItemConfig::GetNumberAchievePin() const {
    return catalog::Count(itemData, [](const ItemData& i) { return i.itemType == ItemType::Pin && i.IsUnlocked(); });
}

void ItemConfig::Initialize() const {
    // Owned pins are skipped, so the choice moves on: with two locked default pins, the first call
    // unlocks one, the second call the other, and a third finds none.
    const ItemData* pin = catalog::First(itemData, [](const ItemData& i) {
        return i.itemType == ItemType::Pin && i.buyType == BuyType::Default && !i.IsUnlocked();
    });
    if (pin) pin->SetIsUnlocked(true);
}

void ItemConfig::UnlockAllSkins() const {
    for (const ItemData& i : itemData) {
        // The ownership test applies to randomly sold pieces alone. The other two buy types are
        // written on every call and raise their events again.
        const bool drawn = i.buyType == BuyType::BuyRandom && !i.IsUnlocked();
        if (drawn || i.buyType == BuyType::WatchAds || i.buyType == BuyType::BuyMoney) i.SetIsUnlocked(true);
    }
}

void ItemData::Describe(engine::Type<ItemData>& type) {
    type.Field("buyType", &ItemData::buyType)
        .Field("shopIcon", &ItemData::shopIcon)
        .Field("coin", &ItemData::coin)
        .Field("limitedEventType", &ItemData::limitedEventType);
}

void ItemConfig::Describe(engine::Type<ItemConfig>& type) { type.Field("itemData", &ItemConfig::itemData); }

ENGINE_TYPE(ItemData, ItemIdentity)
ENGINE_TYPE(ItemConfig)

} // namespace game
