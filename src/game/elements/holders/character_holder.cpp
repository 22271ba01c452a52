/*
 * Turns water drops into washing progress on the woman. Start waits for her outfit, then collects
 * the mud renderers and, in a dirty level, shows the mud. TriggerWater counts a drop, lowers the
 * mud's blend shapes to match Washed(), and hides the mud once the target is reached. Progress
 * goes out through WomenWaterCleanDirty, as 0 at a dirty start and as Washed() after each accepted
 * drop.
 */
#include "game/elements/holders/character_holder.h"

#include "engine/content/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/elements/substances/water_seed2d.h"
#include "game/levels/pin/level.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "game/wardrobe/wearables.h"

#include <algorithm>

namespace game {

void CharacterHolder::Describe(engine::Type<CharacterHolder>& type) { type.Field("mudSmr", &CharacterHolder::mudSmr); }
ENGINE_TYPE(CharacterHolder, Holder)

void CharacterHolder::Start() {
    Holder::Start();
    const Level* level = currentLevel.Get();
    // Her dressed model puts on its pieces in its own first frame: the mud goes on over them.
    constexpr float kAfterDressing = 0.05f;
    // The level's dirty flag is copied now, so the delayed call does not need the level again.
    Timers().After(kAfterDressing, [this, dirty = level && level->isStartDirty] {
        // Renderers named in the template win; the search runs only when the list is empty.
        if (mudSmr.empty())
            for (MudOutFit* mud : object().GetComponentsInChildren<MudOutFit>(true))
                if (auto* smr = mud->GetComponent<engine::SkinnedMeshRenderer>()) mudSmr.emplace_back(smr);
        // A holder switched off during the delay shows no mud.
        if (dirty && IsActiveAndEnabled()) StartMuddy();
    });
}

void CharacterHolder::StartMuddy() {
    // Caked mud: every layer but the bath's.
    const float figure = static_cast<float>(Data::CurrentWomenShapeId());
    for (MudOutFit* mud : object().GetComponentsInChildren<MudOutFit>(true)) {
        // Sets each layer both ways, so one of another type that was already showing is switched
        // off.
        mud->object().SetActive(mud->mudType == MudType::Mud1 || mud->mudType == MudType::Mud2);
        SetFirstBlendShape(mud->GetComponent<engine::SkinnedMeshRenderer>(), figure);
    }
    Observer::WomenDirty.Raise(DirtyType::Normal);
    Observer::WomenWaterCleanDirty.Raise(0.0f);
}

int CharacterHolder::Target() const {
    const Level* level = currentLevel.Get();
    return level ? level->targetMultiNumber : 0;
}

float CharacterHolder::Washed() const {
    const int target = Target();
    // Without a target she counts as fully washed, which also avoids dividing by zero. With a
    // target of 12, a count of 3 gives 0.25.
    if (target <= 0) return 1.0f;
    return std::clamp(static_cast<float>(countMultiElement) / static_cast<float>(target), 0.0f, 1.0f);
}

void CharacterHolder::TriggerWater(WaterSeed2D& water) {
    // triggerCharacter is set in the callback below, so a drop that has been counted is turned
    // away here the next time.
    if (!IsActiveAndEnabled() || !IsMultiLevel() || water.triggerCharacter || water.activeChangeStone) return;
    TriggerMultiElement([this, &water] {
        water.triggerCharacter = true;
        // The layers' one morph is her figure: the mud sinks into her as she is washed.
        const float figure = std::clamp(static_cast<float>(Data::CurrentWomenShapeId()), 0.0f, 100.0f);
        // Each active layer gets all its shapes set to the figure scaled by the dirt left: figure
        // 40 at 0.25 washed gives 40 * 0.75 = 30, and at 1 it gives 0.
        for (const auto& handle : mudSmr)
            if (engine::SkinnedMeshRenderer* smr = handle.Get(); smr && smr->object().ActiveSelf())
                for (std::size_t i = 0; i < smr->BlendShapeCount(); ++i)
                    smr->SetBlendShapeWeight(i, figure * (1.0f - Washed()));
    });
    const int target = Target();
    // Integer division: with a target of 10, a count of 9 gives 0 and 10 to 19 give 1. The target
    // test must come first to keep zero out of the divisor.
    if (target > 0 && countMultiElement / target == 1) {
        for (const auto& handle : mudSmr)
            if (engine::SkinnedMeshRenderer* smr = handle.Get()) smr->object().SetActive(false);
        // Covers mud pieces that a list from the template may not name.
        for (MudOutFit* mud : object().GetComponentsInChildren<MudOutFit>(true))
            mud->object().SetActive(false);
    }
    Observer::WomenWaterCleanDirty.Raise(Washed());
    Observer::SFXWaterSuccess.Raise();
}

} // namespace game
