/*
 * Looks up wings and chokers and tells which are owned and worn. The records stay constant:
 * ownership and the worn ids live in the save behind Data, which is why even the setters are
 * const. Ownership goes through the shared Data::IdAccessoryUnlocked, so each access first writes
 * the record's identity there.
 */
#include "game/state/accessory_config.h"

#include "game/state/catalog.h"
#include "game/state/data.h"

namespace game {

bool AccessoryData::IsUnlocked() const {
    Data::IdAccessoryUnlocked = Identity();
    return Data::IsAccessoryUnlocked();
}

void AccessoryData::SetIsUnlocked(bool value) const {
    Data::IdAccessoryUnlocked = Identity();
    Data::SetIsAccessoryUnlocked(value);
    // Taking ownership away is silent; the three events below announce unlocks only, after the
    // save was written.
    if (!value) return;
    Observer::AchieveAccessory.Raise();
    Observer::UnlockAccessoryDone.Raise();
    Observer::UnlockAccessoryDoneParams.Raise(*this);
}

bool AccessoryData::IsEquipped() const {
    switch (type) {
    case AccessoryType::Wing:
        return Data::CurrentWomenWingId() == id;
    case AccessoryType::Choker:
        return Data::CurrentWomenChokerId() == id;
    }
    return false;
}

// Each type keeps a single worn id, so wearing wing 3 replaces wing 1 and leaves the choker alone.
void AccessoryData::SetIsEquipped(bool) const {
    switch (type) {
    case AccessoryType::Wing:
        Data::SetCurrentWomenWingId(id);
        break;
    case AccessoryType::Choker:
        Data::SetCurrentWomenChokerId(id);
        break;
    }
}

const AccessoryData* AccessoryConfig::GetAccessoryData(std::string_view identity) const {
    return catalog::First(accessoryData, [&](const AccessoryData& a) { return a.Identity() == identity; });
}

// Asking for id 0, the empty slot, finds no record and gives nullptr, so check the result before
// using it.
const AccessoryData* AccessoryConfig::GetAccessoryData(AccessoryType type, int id) const {
    return catalog::First(accessoryData, [&](const AccessoryData& a) { return a.type == type && a.id == id; });
}

// The pointers lead into accessoryData and dangle once that vector is resized or destroyed.
std::vector<const AccessoryData*> AccessoryConfig::GetListAccessoryData(AccessoryType type) const {
    return catalog::Where(accessoryData, [&](const AccessoryData& a) { return a.type == type; });
}

const AccessoryData* AccessoryConfig::GetAccessoryGift() const {
    return catalog::Pick(catalog::Where(accessoryData, [](const AccessoryData& a) { return !a.IsUnlocked(); }));
}

// Each test rewrites Data::IdAccessoryUnlocked, which is left at the last record's identity; set
// it again before using it directly.
int AccessoryConfig::GetNumberAchieveAccessory() const {
    return catalog::Count(accessoryData, [](const AccessoryData& a) { return a.IsUnlocked(); });
}

// Ownership is not checked first, so the unlock events fire for default accessories already owned
// too.
void AccessoryConfig::Initialize() const {
    for (const AccessoryData& a : accessoryData)
        if (a.buyType == BuyType::Default) a.SetIsUnlocked(true);
}

void AccessoryConfig::UnlockAllSkins() const {
    for (const AccessoryData& a : accessoryData)
        a.SetIsUnlocked(true);
}

void AccessoryData::Describe(engine::Type<AccessoryData>& type) {
    type.Field("buyType", &AccessoryData::buyType)
        .Field("icon", &AccessoryData::icon)
        .Field("money", &AccessoryData::money);
}

void AccessoryConfig::Describe(engine::Type<AccessoryConfig>& type) {
    type.Field("accessoryData", &AccessoryConfig::accessoryData);
}

ENGINE_TYPE(AccessoryData, AccessoryIdentity)
ENGINE_TYPE(AccessoryConfig)

} // namespace game
