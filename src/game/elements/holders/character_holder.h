#pragma once
/// The woman as the goal of a washing level: every drop of water that reaches her is counted once, her mud
/// recedes as the count grows, and at the target it is gone. The level enables this only when she is its one
/// holder; a level that starts her dirty (`isStartDirty`) shows her mud and soils her clothes from the start.
#include "engine/core/handle.h"
#include "game/elements/hazards.h"
#include "game/elements/holders/holder.h"

#include <vector>

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class CharacterHolder final : public Holder, public IWaterTrigger {
public:
    /// Her mud layers; when the template names none, the mud layers of her dressed model.
    std::vector<engine::Handle<engine::SkinnedMeshRenderer>> mudSmr;

    static void Describe(engine::Type<CharacterHolder>& type);

    void Start() override;
    void TriggerWater(WaterSeed2D& water) override;

    /// How washed she is, 0 to 1: the count over the level's target, never past clean.
    [[nodiscard]] float Washed() const;

private:
    void StartMuddy();
    [[nodiscard]] int Target() const;
};

} // namespace game
