/*
 * Lets worn meshes react to what happens in a level. The in-level markers subscribe to Observer
 * events in OnEnable and drop them in OnDisable, so a hidden piece misses the events sent
 * meanwhile. Their handlers pass the object's renderer and a prepared material to the helpers
 * Fire, Dirty and Fade, which swap the material or change its shader values. The plain markers
 * hold a kind and a number, which Join turns into an identity; hair also takes the current body
 * shape whenever it is enabled.
 */
#include "game/wardrobe/wearables.h"

#include "engine/content/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"
#include "game/flow/game_manager.h"
#include "game/state/data.h"
#include "game/state/observer.h"

#include <fmt/format.h>

namespace game {

ENGINE_ENUM(SetupSkinType, Normal, Force, DatingLevel)
ENGINE_ENUM(SetupMakeupType, Normal, Force, DatingLevel)
ENGINE_ENUM(SetupAccessoryType, Normal, Force, DatingLevel)
ENGINE_ENUM(SetupBodyAndFaceType, Normal, Force, DatingLevel)
ENGINE_ENUM(MudType, Mud1, Mud2, Mud3, None)

ENGINE_TYPE(SkinItem)
ENGINE_TYPE(SkinMakeup)
ENGINE_TYPE(AccessoryItem)
ENGINE_TYPE(SkinItemGameplay, SkinItem)
ENGINE_TYPE(SkinMakeupGameplay, SkinMakeup)
ENGINE_TYPE(AccessoryItemGameplay, AccessoryItem)
ENGINE_TYPE(MudOutFit)

namespace {

const std::string kGreen = "_GreenScaleIntensity";
const std::string kFade = "_ScaleFadePlus";

// The first half is the enumerator's registered name, so renaming an enumerator changes the
// identity: Hair with number 2 gives "Hair_2".
template <class E> std::string Join(E type, int number) { return fmt::format("{}_{}", engine::EnumName(type), number); }

bool LevelWon() {
    // With no GameManager the level counts as not won, so fire and dirt still apply.
    const GameManager* manager = GameManager::Instance();
    return manager && manager->gameState == GameState::WinGame;
}

/// Puts a look's material on every slot of the renderer: its own copy, or the shared one.
engine::Material* PutLook(engine::SkinnedMeshRenderer& smr, const std::shared_ptr<engine::Material>& look, bool copy) {
    // With no look the current materials stay, and the null result tells Dirty that there is
    // nothing to tint.
    if (!look) return nullptr;
    // A fresh copy is made on each call, so values written to the last one, such as the green tint
    // or the fade, do not carry over to the next. Without a copy, such writes go to the marker's
    // own material.
    const auto shown = copy ? std::make_shared<engine::Material>(*look) : look;
    // At least one slot is filled, so a renderer that reports no materials still gets the look in
    // slot 0. Every slot receives the same material, so one write through the returned pointer
    // changes them all.
    const std::size_t slots = std::max<std::size_t>(1, smr.MaterialCount());
    for (std::size_t i = 0; i < slots; ++i)
        smr.SetMaterial(i, shown);
    return shown.get();
}

void Fade(engine::SkinnedMeshRenderer* smr, float washed) {
    if (!smr) return;
    // The shader value runs opposite to the washed fraction: 0 washed writes 1, 0.25 writes 0.75
    // and 1 writes 0. It goes to whatever materials the renderer holds now, so it fades the dirty
    // look if that was put on before.
    for (const auto& material : smr->Materials())
        if (material) material->floats[kFade] = 1.0f - washed;
}

void Dirty(engine::SkinnedMeshRenderer* smr, const std::shared_ptr<engine::Material>& look, bool copy, DirtyType type) {
    if (!smr || LevelWon()) return;
    // The tint is written after the look is in place. For other kinds of dirt the value is left as
    // the material has it.
    if (engine::Material* shown = PutLook(*smr, look, copy); shown && type == DirtyType::Green)
        shown->floats[kGreen] = 1.0f;
}

void Fire(engine::SkinnedMeshRenderer* smr, const std::shared_ptr<engine::Material>& look, bool copy) {
    if (smr && !LevelWon()) PutLook(*smr, look, copy);
}

} // namespace

void SetFirstBlendShape(engine::SkinnedMeshRenderer* renderer, float weight) {
    // Accepts a null renderer, so callers can pass the result of a component lookup unchecked. The
    // count test keeps index 0 valid.
    if (renderer && renderer->BlendShapeCount() > 0) renderer->SetBlendShapeWeight(0, weight);
}

void SkinItem::Describe(engine::Type<SkinItem>& type) {
    type.Field("itemType", &SkinItem::itemType).Field("numberID", &SkinItem::numberID);
}
engine::SkinnedMeshRenderer* SkinItem::smr() const { return GetComponent<engine::SkinnedMeshRenderer>(); }
std::string SkinItem::Identity() const { return Join(itemType, numberID); }

void SkinMakeup::Describe(engine::Type<SkinMakeup>& type) {
    type.Field("makeUpType", &SkinMakeup::makeUpType).Field("numberID", &SkinMakeup::numberID);
}
engine::SkinnedMeshRenderer* SkinMakeup::skinnedMeshRenderer() const {
    return GetComponent<engine::SkinnedMeshRenderer>();
}
std::string SkinMakeup::Identity() const { return Join(makeUpType, numberID); }
void SkinMakeup::OnEnable() {
    // The shape id is used directly as the weight, so id 50 would give weight 50. It is read again
    // on each enable, which lets hair that was hidden during a change of shape catch up when
    // shown.
    SetFirstBlendShape(skinnedMeshRenderer(), static_cast<float>(Data::CurrentWomenShapeId()));
}

void AccessoryItem::Describe(engine::Type<AccessoryItem>& type) {
    type.Field("accessoryType", &AccessoryItem::accessoryType).Field("numberID", &AccessoryItem::numberID);
}
engine::SkinnedMeshRenderer* AccessoryItem::smr() const { return GetComponent<engine::SkinnedMeshRenderer>(); }
std::string AccessoryItem::Identity() const { return Join(accessoryType, numberID); }

// Lists the fields added by this class; itemType and numberID are described by SkinItem.
void SkinItemGameplay::Describe(engine::Type<SkinItemGameplay>& type) {
    type.Field("isGamePlayOutfit", &SkinItemGameplay::isGamePlayOutfit)
        .Field("isDatingOutfit", &SkinItemGameplay::isDatingOutfit)
        .Field("fireMaterial", &SkinItemGameplay::fireMaterial)
        .Field("dirtyMaterial", &SkinItemGameplay::dirtyMaterial);
}
// Each subscription here needs its match in OnDisable, or the event would still reach a hidden
// piece. Bad food and bad water share one handler, so both swell the piece alike.
void SkinItemGameplay::OnEnable() {
    Observer::WomenFire.Subscribe(this, &SkinItemGameplay::OnFire);
    Observer::WomenDirty.Subscribe(this, &SkinItemGameplay::OnDirty);
    Observer::WomenWaterCleanDirty.Subscribe(this, &SkinItemGameplay::SetFadeDirtySkin);
    Observer::EatBadFoodDone.Subscribe(this, &SkinItemGameplay::SetupBlendShapeBad);
    Observer::DrinkBadWaterDone.Subscribe(this, &SkinItemGameplay::SetupBlendShapeBad);
}
void SkinItemGameplay::OnDisable() {
    Observer::WomenFire.Unsubscribe(this, &SkinItemGameplay::OnFire);
    Observer::WomenDirty.Unsubscribe(this, &SkinItemGameplay::OnDirty);
    Observer::WomenWaterCleanDirty.Unsubscribe(this, &SkinItemGameplay::SetFadeDirtySkin);
    Observer::EatBadFoodDone.Unsubscribe(this, &SkinItemGameplay::SetupBlendShapeBad);
    Observer::DrinkBadWaterDone.Unsubscribe(this, &SkinItemGameplay::SetupBlendShapeBad);
}
void SkinItemGameplay::OnFire() { Fire(smr(), fireMaterial, true); }
void SkinItemGameplay::OnDirty(DirtyType type) { Dirty(smr(), dirtyMaterial, true, type); }
void SkinItemGameplay::SetFadeDirtySkin(float value) { Fade(smr(), value); }
void SkinItemGameplay::SetupBlendShapeBad() {
    engine::SkinnedMeshRenderer* renderer = smr();
    // Shape 0 is read next, so a mesh without blend shapes has to leave here.
    if (!renderer || renderer->BlendShapeCount() == 0) return;
    // Computed once before the loop, because the loop's first step overwrites shape 0. With shape
    // 0 at 30, every shape is set to 80; a second bad meal starts from 80 and asks for 130.
    const float swollen = renderer->GetBlendShapeWeight(0) + 50.0f;
    for (std::size_t i = 0; i < renderer->BlendShapeCount(); ++i)
        renderer->SetBlendShapeWeight(i, swollen);
}

void SkinMakeupGameplay::Describe(engine::Type<SkinMakeupGameplay>& type) {
    type.Field("isGamePlayOutfit", &SkinMakeupGameplay::isGamePlayOutfit)
        .Field("isDatingOutfit", &SkinMakeupGameplay::isDatingOutfit)
        .Field("fireMaterial", &SkinMakeupGameplay::fireMaterial)
        .Field("dirtyMaterial", &SkinMakeupGameplay::dirtyMaterial);
}
void SkinMakeupGameplay::OnEnable() {
    // This override replaces the base version, so without this call in-level hair would not take
    // the body shape.
    SkinMakeup::OnEnable();
    Observer::WomenFire.Subscribe(this, &SkinMakeupGameplay::OnFire);
    // Hair does not subscribe to the washing event, so washing does not fade its dirty look.
    Observer::WomenDirty.Subscribe(this, &SkinMakeupGameplay::OnDirty);
}
void SkinMakeupGameplay::OnDisable() {
    Observer::WomenFire.Unsubscribe(this, &SkinMakeupGameplay::OnFire);
    Observer::WomenDirty.Unsubscribe(this, &SkinMakeupGameplay::OnDirty);
}
void SkinMakeupGameplay::OnFire() { Fire(skinnedMeshRenderer(), fireMaterial, true); }
// Passing Normal in place of the received type keeps the green tint off hair.
void SkinMakeupGameplay::OnDirty(DirtyType) { Dirty(skinnedMeshRenderer(), dirtyMaterial, true, DirtyType::Normal); }

void AccessoryItemGameplay::Describe(engine::Type<AccessoryItemGameplay>& type) {
    type.Field("fireMaterial", &AccessoryItemGameplay::fireMaterial)
        .Field("dirtyMaterial", &AccessoryItemGameplay::dirtyMaterial);
}
// Accessories react to fire, dirt and washing but not to bad food or water, so their blend shapes
// stay as they are.
void AccessoryItemGameplay::OnEnable() {
    Observer::WomenFire.Subscribe(this, &AccessoryItemGameplay::OnFire);
    Observer::WomenDirty.Subscribe(this, &AccessoryItemGameplay::OnDirty);
    Observer::WomenWaterCleanDirty.Subscribe(this, &AccessoryItemGameplay::SetFadeDirtySkin);
}
void AccessoryItemGameplay::OnDisable() {
    Observer::WomenFire.Unsubscribe(this, &AccessoryItemGameplay::OnFire);
    Observer::WomenDirty.Unsubscribe(this, &AccessoryItemGameplay::OnDirty);
    Observer::WomenWaterCleanDirty.Unsubscribe(this, &AccessoryItemGameplay::SetFadeDirtySkin);
}
// No copy is made, so the marker and its renderer hold the same material. WardrobeModel::Awake
// builds a separate one for each accessory mesh, so two accessories set up there do not affect
// each other.
void AccessoryItemGameplay::OnFire() { Fire(smr(), fireMaterial, false); }
void AccessoryItemGameplay::OnDirty(DirtyType type) { Dirty(smr(), dirtyMaterial, false, type); }
void AccessoryItemGameplay::SetFadeDirtySkin(float value) { Fade(smr(), value); }

void MudOutFit::Describe(engine::Type<MudOutFit>& type) { type.Field("mudType", &MudOutFit::mudType); }

} // namespace game
