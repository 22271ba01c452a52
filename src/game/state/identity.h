#pragma once
/// What names a wearable. The identity text, the type's member name and the number joined by an underscore
/// ("Top_3"), keys every saved state of the item.
#include "engine/content/type.h"
#include "game/state/types.h"

#include <string>

namespace game {

struct ItemIdentity {
    ItemType itemType = ItemType::Pin;
    int numberID = 0;

    [[nodiscard]] std::string Identity() const;
    static void Describe(engine::Type<ItemIdentity>& type);
};

struct MakeupIdentity {
    MakeupType type = MakeupType::Hair;
    int id = 0;

    [[nodiscard]] std::string Identity() const;
    static void Describe(engine::Type<MakeupIdentity>& type);
};

struct AccessoryIdentity {
    AccessoryType type = AccessoryType::Wing;
    int id = 0;

    [[nodiscard]] std::string Identity() const;
    static void Describe(engine::Type<AccessoryIdentity>& type);
};

} // namespace game
