#pragma once
/// The outfit pieces and pin skins. A record holds the design; whether the player owns or wears it lives in
/// the save, under keys built from its identity, and is read afresh at every access.
#include "engine/render/sprite.h"
#include "game/state/identity.h"

#include <memory>
#include <vector>

namespace game {

struct ItemData : ItemIdentity {
    BuyType buyType = BuyType::Default;
    std::shared_ptr<engine::Sprite> shopIcon;
    int coin = 0;
    LimitedEventType limitedEventType = LimitedEventType::Noel;

    [[nodiscard]] bool IsUnlocked() const;
    /// Writing true raises AchievePin or AchieveOutfit, UnlockItemDone and UnlockItemDoneParams, every time.
    void SetIsUnlocked(bool value) const;
    /// Whether this is the one worn in its slot. Equipping makes it so whatever the value; there is no un-equip.
    [[nodiscard]] bool IsEquipped() const;
    void SetIsEquipped(bool value) const;
    /// Marked once its limited event ended, which lets the shop's random panels offer it.
    [[nodiscard]] bool IsItemOfEndedLimitedEvent() const;
    void SetIsItemOfEndedLimitedEvent(bool value) const;

    static void Describe(engine::Type<ItemData>& type);
};

class ItemConfig {
public:
    std::vector<ItemData> itemData;

    [[nodiscard]] const ItemData* GetItemData(ItemType type, int number) const;
    [[nodiscard]] const ItemData* GetItemData(const ItemIdentity& identity) const;
    [[nodiscard]] std::vector<const ItemData*> GetListItem(ItemType type) const;

    /// The shop's random panels: a locked piece of the slot that is sold at random or left from an ended event.
    [[nodiscard]] const ItemData* GetRandomTopShop() const { return RandomShop(ItemType::Top); }
    [[nodiscard]] const ItemData* GetRandomBottomShop() const { return RandomShop(ItemType::Bottom); }
    [[nodiscard]] const ItemData* GetRandomShoesShop() const { return RandomShop(ItemType::Shoe); }
    [[nodiscard]] const ItemData* GetRandomPinShop() const { return RandomShop(ItemType::Pin); }
    /// A level's gift: any locked piece sold at random.
    [[nodiscard]] const ItemData* GetItemDataGift() const;

    [[nodiscard]] int GetNumberAchieveOutfit() const;
    [[nodiscard]] int GetNumberAchievePin() const;

    /// At every start: the first locked default pin becomes owned, one a start.
    void Initialize() const;
    /// Debug: owns what can be bought or drawn.
    void UnlockAllSkins() const;

    static void Describe(engine::Type<ItemConfig>& type);

private:
    [[nodiscard]] const ItemData* RandomShop(ItemType type) const;
};

} // namespace game
