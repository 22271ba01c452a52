/*
 * Picks the piece of clothing to show in a slot during a pin level. The two lists and the mud
 * settings come in through the described fields, and isCheckWin then decides which list counts. A
 * lookup goes from slot to list and from list to item catalog, and falls back to the piece the
 * player wears when one of those steps finds nothing.
 */
#include "game/levels/pin/change_outfit_in_level.h"

#include "engine/content/type.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/item_config.h"

#include <algorithm>

namespace game {

// isCheckWin is not a field here; Level::CheckWin sets it during play.
void ChangeOutfitInLevel::Describe(engine::Type<ChangeOutfitInLevel>& type) {
    type.Field("selectTypeStart", &ChangeOutfitInLevel::selectTypeStart)
        .Field("selectTypeWin", &ChangeOutfitInLevel::selectTypeWin)
        .Field("hasMudStart", &ChangeOutfitInLevel::hasMudStart)
        .Field("mudTypeStart", &ChangeOutfitInLevel::mudTypeStart)
        .Field("mudTypeWin", &ChangeOutfitInLevel::mudTypeWin);
}
ENGINE_TYPE(ChangeOutfitInLevel)

namespace {
constexpr int kUnchangedSlot = -100;
bool ChangesWithLevel(ItemType type) {
    return type == ItemType::Top || type == ItemType::Bottom || type == ItemType::Shoe;
}
} // namespace

std::optional<ItemIdentity> ChangeOutfitInLevel::GetIdentyTypeInListIdentity(ItemType itemType,
                                                                             const std::vector<ItemIdentity>& list) {
    // An empty list, or one without the kind, gives nullopt; a hit is returned as a copy.
    const auto found = std::ranges::find_if(list, [&](const ItemIdentity& i) { return i.itemType == itemType; });
    if (found == list.end()) return std::nullopt;
    return *found;
}

std::optional<ItemIdentity> ChangeOutfitInLevel::GetSkinByIdentity(ItemType itemType, NameState state) const {
    if (!ChangesWithLevel(itemType)) return std::nullopt;
    return GetIdentyTypeInListIdentity(itemType, state == NameState::Win ? selectTypeWin : selectTypeStart);
}

int ChangeOutfitInLevel::GetCurrentIdByType(ItemType itemType) {
    switch (itemType) {
    case ItemType::Top:
        return Data::CurrentWomenTopId();
    case ItemType::Bottom:
        return Data::CurrentWomenBottomId();
    case ItemType::Shoe:
        return Data::CurrentWomenShoeId();
    default:
        return kUnchangedSlot;
    }
}

std::string ChangeOutfitInLevel::GetIdentityByNameState(ItemType itemType) const {
    // No in-level outfit catalog ships, so the item catalog is the one that knows the pieces.
    if (const auto piece = GetSkinByIdentity(itemType, GetNameState())) {
        const ItemConfig* items = ConfigController::ItemConfig();
        // A null config or an unknown piece drops through to the worn piece below.
        if (const ItemData* item = items ? items->GetItemData(*piece) : nullptr) return item->Identity();
    }
    // A slot other than top, bottom or shoe gets here with id -100.
    return ItemIdentity{itemType, GetCurrentIdByType(itemType)}.Identity();
}

} // namespace game
