/*
 * Works out decor levels, upgrade prices and room unlocks by joining the configured rooms with
 * progress kept in Data. Data works on one selected room or item, so each accessor writes the key
 * to RoomId or RoomItemId just before it reads or writes. RoomConfig's scans go through these
 * accessors and so change the selection as they run.
 */
#include "game/state/room_config.h"

#include "game/state/catalog.h"
#include "game/state/data.h"

#include <algorithm>

namespace game {

// The enumerator's name is the save key, so renaming one cuts the item off from its saved level.
std::string RoomItemData::Identification() const { return engine::EnumName(name); }

int RoomItemData::CurrentLevel() const {
    Data::RoomItemId = Identification();
    return Data::RoomItemLevel();
}

// With three steps, writing 5 stores 3, which keeps IsMaxLevel's equality test valid.
void RoomItemData::SetCurrentLevel(int value) const {
    Data::RoomItemId = Identification();
    Data::SetRoomItemLevel(std::min(value, static_cast<int>(upgradeData.size())));
}

// An item without steps is at its maximum from level 0.
bool RoomItemData::IsMaxLevel() const { return CurrentLevel() == static_cast<int>(upgradeData.size()); }

// At level 1 this looks for the step whose level is 2. Steps are matched by that field and not by
// position, so their order is free.
int RoomItemData::GetCoinUpgrade() const {
    const int next = CurrentLevel() + 1;
    const RoomItemUpgradeData* step =
        catalog::First(upgradeData, [&](const RoomItemUpgradeData& u) { return u.level == next; });
    return step ? step->coin : 0;
}

std::string RoomData::Identification() const { return engine::EnumName(name); }

bool RoomData::IsUnlocked() const {
    Data::RoomId = Identification();
    return Data::IsRoomUnlocked();
}

void RoomData::SetIsUnlocked(bool value) const {
    Data::RoomId = Identification();
    Data::SetIsRoomUnlocked(value);
}

const RoomItemData* RoomData::GetElement(RoomItemName item) const {
    return catalog::First(elementsRoom, [&](const RoomItemData& i) { return i.name == item; });
}

void RoomConfig::Initialize() const {
    if (!rooms.empty() && !rooms.front().IsUnlocked()) rooms.front().SetIsUnlocked(true);
}

const RoomData* RoomConfig::GetNextRoomUnlock() const {
    return catalog::First(rooms, [](const RoomData& r) { return !r.IsUnlocked(); });
}

const RoomData* RoomConfig::GetRoomData(RoomName room) const {
    return catalog::First(rooms, [&](const RoomData& r) { return r.name == room; });
}

// An item name listed in two rooms gives the one in the earlier room.
const RoomItemData* RoomConfig::GetRoomItemData(RoomItemName item) const {
    for (const RoomData& r : rooms)
        if (const RoomItemData* i = r.GetElement(item)) return i;
    return nullptr;
}

// The maximum must be tested before the price: a finished item is priced 0, which any balance of 0
// or more would cover, so the notice would stay on.
bool RoomConfig::IsEnableToBuyRoomItem() const {
    const int coins = Data::CurrencyTotal();
    for (const RoomData& r : rooms) {
        if (!r.IsUnlocked()) continue;
        for (const RoomItemData& i : r.elementsRoom)
            if (!i.IsMaxLevel() && i.GetCoinUpgrade() <= coins) return true;
    }
    return false;
}

void RoomConfig::UnlockAllRooms() const {
    for (const RoomData& r : rooms)
        r.SetIsUnlocked(true);
}

void RoomItemUpgradeData::Describe(engine::Type<RoomItemUpgradeData>& type) {
    type.Field("level", &RoomItemUpgradeData::level).Field("coin", &RoomItemUpgradeData::coin);
}
void RoomItemData::Describe(engine::Type<RoomItemData>& type) {
    type.Field("name", &RoomItemData::name).Field("upgradeData", &RoomItemData::upgradeData);
}
void RoomData::Describe(engine::Type<RoomData>& type) {
    type.Field("name", &RoomData::name)
        .Field("tabSprite", &RoomData::tabSprite)
        .Field("elementsRoom", &RoomData::elementsRoom);
}
void RoomConfig::Describe(engine::Type<RoomConfig>& type) { type.Field("rooms", &RoomConfig::rooms); }

ENGINE_TYPE(RoomItemUpgradeData)
ENGINE_TYPE(RoomItemData)
ENGINE_TYPE(RoomData)
ENGINE_TYPE(RoomConfig)

} // namespace game
