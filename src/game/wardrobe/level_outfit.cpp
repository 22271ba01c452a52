/*
 * Puts the current level's own outfit on the model, over whatever the wardrobe slots chose.
 * Enabling shows the starting mud once, dresses the slots, then subscribes the dressing to the
 * outfit, shape and shop events. Each dressing looks the level up again, so nothing is remembered
 * between calls except the `Force` mode left on in-level slots.
 */
#include "game/wardrobe/level_outfit.h"

#include "engine/content/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "game/wardrobe/gameplay_handlers.h"
#include "game/wardrobe/wearables.h"

#include <string>

namespace game {

void LevelOutfit::Describe(engine::Type<LevelOutfit>& type) {
    type.Field("tops", &LevelOutfit::tops)
        .Field("bottoms", &LevelOutfit::bottoms)
        .Field("shoes", &LevelOutfit::shoes)
        .Field("mud", &LevelOutfit::mud);
}
ENGINE_TYPE(LevelOutfit)

void LevelOutfit::OnEnable() {
    // Either the controller or its current level may be absent; the mud is then left as the scene
    // has it. Later events only run Apply, so they never bring back mud that has since been
    // hidden.
    const LevelController* levels = LevelController::Instance();
    if (const Level* level = levels ? levels->currentLevel.Get() : nullptr) ShowStartMud(*level);
    Apply();
    // After the slots' own answers to the same events, which come first by their earlier subscriptions.
    Observer::CurrentWomenOutfitChanged.Subscribe(this, &LevelOutfit::Apply);
    Observer::CurrentWomenShapeChanged.Subscribe(this, &LevelOutfit::Apply);
    Observer::RefreshShop.Subscribe(this, &LevelOutfit::Apply);
}

void LevelOutfit::OnDisable() {
    Observer::CurrentWomenOutfitChanged.Unsubscribe(this, &LevelOutfit::Apply);
    Observer::CurrentWomenShapeChanged.Unsubscribe(this, &LevelOutfit::Apply);
    Observer::RefreshShop.Unsubscribe(this, &LevelOutfit::Apply);
}

// Does nothing unless the level forces an outfit. An empty slot handle is skipped without
// affecting the other two.
void LevelOutfit::Apply() {
    const LevelController* levels = LevelController::Instance();
    const Level* level = levels ? levels->currentLevel.Get() : nullptr;
    if (!level || !level->isForceChangeOutFit) return;
    if (WardrobeSlot* slot = tops.Get()) Dress(*slot, ItemType::Top, *level);
    if (WardrobeSlot* slot = bottoms.Get()) Dress(*slot, ItemType::Bottom, *level);
    if (WardrobeSlot* slot = shoes.Get()) Dress(*slot, ItemType::Shoe, *level);
}

// Any failed condition leaves the layers untouched rather than hiding them. Otherwise each part is
// switched on or off by its type: a start of `Mud3` shows the `Mud3` and `None` parts, while
// another start shows only the parts of its own type.
void LevelOutfit::ShowStartMud(const Level& level) {
    const ChangeOutfitInLevel& outfit = level.changeOutfitInLevel;
    engine::Object* layers = mud.Get();
    if (!level.isForceChangeOutFit || !outfit.hasMudStart || outfit.isCheckWin || !layers) return;
    for (MudOutFit* part : layers->GetComponentsInChildren<MudOutFit>(true))
        part->object().SetActive(part->mudType == outfit.mudTypeStart ||
                                 (outfit.mudTypeStart == MudType::Mud3 && part->mudType == MudType::None));
}

void LevelOutfit::Dress(WardrobeSlot& slot, ItemType type, const Level& level) {
    // Slots of the home kind fail this cast and are dressed without a mode change.
    if (auto* inLevel = dynamic_cast<SkinItemGameplayHandler*>(&slot)) inLevel->setupSkinType = SetupSkinType::Force;
    // "Top_7": the number follows the type's name.
    const std::string identity = level.changeOutfitInLevel.GetIdentityByNameState(type);
    // For "Top_7" the underscore is at 3, so the text from 4 on gives 7. That text must begin with
    // a number, or std::stoi throws.
    const int number = std::stoi(identity.substr(identity.find('_') + 1));
    // Preview has to come first, because the loop below shapes only the pieces it left active. The
    // in-level preview sets no shape itself.
    slot.Preview(number);
    const float shape = static_cast<float>(Data::CurrentWomenShapeId());
    for (SkinItem* piece : slot.object().GetComponentsInChildren<SkinItem>(true))
        if (engine::SkinnedMeshRenderer* mesh = piece->smr();
            mesh && piece->object().ActiveSelf() && mesh->BlendShapeCount() > 0)
            mesh->SetBlendShapeWeight(0, shape);
}

} // namespace game
