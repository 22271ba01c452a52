#pragma once
/// The outfit a level dresses her in (its `changeOutfitInLevel`, for a level with `isForceChangeOutFit`): during
/// the level she wears its start pieces, and once it is won its win pieces; a slot the level names nothing for
/// keeps what she wears. The slots are then the level's to show, so the in-level slot handlers step back to
/// their `Force` mode, which only keeps the body shape and the dirt. Outside such a level it does nothing.
/// Put it after the slots it dresses, so that it dresses them after they have dressed themselves.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/state/types.h"

namespace engine {
class Object;
template <class T> class Type;
} // namespace engine

namespace game {

class Level;
class WardrobeSlot;

class LevelOutfit final : public engine::Component {
public:
    engine::Handle<WardrobeSlot> tops;
    engine::Handle<WardrobeSlot> bottoms;
    engine::Handle<WardrobeSlot> shoes;
    /// The parent of her mud layers, shown at the start of a level whose outfit starts muddy.
    engine::Handle<engine::Object> mud;

    static void Describe(engine::Type<LevelOutfit>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// Shows the level's pieces for now (start or win) in each slot.
    void Apply();

private:
    void ShowStartMud(const Level& level);
    void Dress(WardrobeSlot& slot, ItemType type, const Level& level);
};

} // namespace game
