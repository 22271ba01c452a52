#pragma once
/// The outfit a pin level dresses the woman in for itself and the one she wears once it is won: a mud bath that
/// ends clean, a makeover that ends in a new dress. The level sets the win flag when it is won that way.
#include "game/state/identity.h"
#include "game/wardrobe/wearables.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
template <class T> class Type;
} // namespace engine

namespace game {

struct ChangeOutfitInLevel {
    enum class NameState { Start = 0, Win = 1 };

    /// One piece a slot counts: the first of each kind.
    std::vector<ItemIdentity> selectTypeStart;
    std::vector<ItemIdentity> selectTypeWin;
    /// Won with the change; picks the win list.
    bool isCheckWin = false;
    bool hasMudStart = false;
    /// With Mud3 she starts in her bath.
    MudType mudTypeStart = MudType::None;
    MudType mudTypeWin = MudType::None;

    static void Describe(engine::Type<ChangeOutfitInLevel>& type);

    [[nodiscard]] NameState GetNameState() const { return isCheckWin ? NameState::Win : NameState::Start; }
    [[nodiscard]] static const ItemIdentity& SelectNameSkinByNameState(const ItemIdentity& skinStart,
                                                                       const ItemIdentity& skinWin, NameState state) {
        return state == NameState::Win ? skinWin : skinStart;
    }
    [[nodiscard]] static std::optional<ItemIdentity> GetIdentyTypeInListIdentity(ItemType itemType,
                                                                                 const std::vector<ItemIdentity>& list);
    /// Only tops, bottoms and shoes change with the level.
    [[nodiscard]] std::optional<ItemIdentity> GetSkinByIdentity(ItemType itemType, NameState state) const;
    /// The piece the player wears in the slot; -100 for slots the level never changes.
    [[nodiscard]] static int GetCurrentIdByType(ItemType itemType);
    /// The identity text of the piece to show in the slot now: the level's own when the catalog knows it, else
    /// the one she wears.
    [[nodiscard]] std::string GetIdentityByNameState(ItemType itemType) const;
};

} // namespace game
