/*
 * Builds the text identity of outfit pieces, makeup and accessories through one shared helper, so
 * the three kinds keep the same format.
 */
#include "game/state/identity.h"

#include <fmt/format.h>

namespace game {

namespace {
// The number is written without padding, so Top with 3 gives "Top_3". Renaming an enum member or
// renumbering an item changes the text, and state saved under the old one is no longer found.
template <class E> std::string Join(E type, int number) { return fmt::format("{}_{}", engine::EnumName(type), number); }
} // namespace

std::string ItemIdentity::Identity() const { return Join(itemType, numberID); }
std::string MakeupIdentity::Identity() const { return Join(type, id); }
std::string AccessoryIdentity::Identity() const { return Join(type, id); }

void ItemIdentity::Describe(engine::Type<ItemIdentity>& type) {
    type.Field("itemType", &ItemIdentity::itemType).Field("numberID", &ItemIdentity::numberID);
}
void MakeupIdentity::Describe(engine::Type<MakeupIdentity>& type) {
    type.Field("type", &MakeupIdentity::type).Field("id", &MakeupIdentity::id);
}
void AccessoryIdentity::Describe(engine::Type<AccessoryIdentity>& type) {
    type.Field("type", &AccessoryIdentity::type).Field("id", &AccessoryIdentity::id);
}

ENGINE_TYPE(ItemIdentity)
ENGINE_TYPE(MakeupIdentity)
ENGINE_TYPE(AccessoryIdentity)

} // namespace game
