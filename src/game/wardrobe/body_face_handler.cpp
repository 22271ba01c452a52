/*
 * Builds material lists for a skinned body and its eye, brow and lash meshes from ids in the save,
 * and writes them to the renderers when Observer events ask for it. OnEnable applies the saved
 * shape and look first and then subscribes; from then on each event runs one handler. The normal,
 * fire and dirty looks are assembled by Look and reach the body through SetBody, while a preview
 * changes one layer on top of what is worn at that moment. The current look is stored nowhere but
 * in the renderers, so the next SetupFace that runs to its end replaces a preview or a burnt look.
 */
#include "game/wardrobe/body_face_handler.h"

#include "engine/content/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/flow/game_manager.h"
#include "game/state/data.h"
#include "game/state/observer.h"

namespace game {

ENGINE_TYPE(BodynFaceGameplayHandler)

namespace {

// SetBody brings every list to this length and keeps the last slot, index 4, null.
constexpr std::size_t kBodySlots = 5;
const std::string kGreen = "_GreenScaleIntensity";
/// The eyelashes always wear this face entry.
constexpr int kLashesId = 1;

// Without a GameManager this is false, so the fire and dirty looks still apply in a scene that has
// none. Once the level is won it holds them back.
bool LevelWon() {
    const GameManager* manager = GameManager::Instance();
    return manager && manager->gameState == GameState::WinGame;
}

} // namespace

void BodynFaceGameplayHandler::Describe(engine::Type<BodynFaceGameplayHandler>& type) {
    type.Field("setupBodyAndFaceType", &BodynFaceGameplayHandler::setupBodyAndFaceType)
        .Field("bodyFire", &BodynFaceGameplayHandler::bodyFire)
        .Field("bodyDirty", &BodynFaceGameplayHandler::bodyDirty)
        .Field("smrBody", &BodynFaceGameplayHandler::smrBody)
        .Field("smrEyes", &BodynFaceGameplayHandler::smrEyes)
        .Field("smrEyeBrows", &BodynFaceGameplayHandler::smrEyeBrows)
        .Field("smrEyelashes", &BodynFaceGameplayHandler::smrEyelashes)
        .Field("bodyMaterials", &BodynFaceGameplayHandler::bodyMaterials)
        .Field("faceMaterialConfig", &BodynFaceGameplayHandler::faceMaterialConfig);
}

// Gives every blend shape the same weight, so the body has one overall size rather than separately
// shaped parts.
void BodynFaceGameplayHandler::SetBodyShape(int weight) const {
    engine::SkinnedMeshRenderer* body = smrBody.Get();
    if (!body) return;
    for (std::size_t i = 0; i < body->BlendShapeCount(); ++i)
        body->SetBlendShapeWeight(i, static_cast<float>(weight));
}

// Force mode sets the shape here as Normal does, although SetupFace leaves the face alone in that
// mode.
void BodynFaceGameplayHandler::SetupBody() {
    switch (setupBodyAndFaceType) {
    case SetupBodyAndFaceType::Normal:
    case SetupBodyAndFaceType::Force:
        SetBodyShape(Data::CurrentWomenShapeId());
        break;
    case SetupBodyAndFaceType::DatingLevel:
        SetBodyShape(Data::CurrentWomenShapeDatingId());
        break;
    }
}

// The 50 is added to the saved weight and not to the one on the mesh, so repeats do not pile up: a
// saved 30 gives 80 after the first bad meal and 80 after the second. The save is not touched, and
// the next SetupBody returns the body to 30.
void BodynFaceGameplayHandler::SetupBodyBad() {
    switch (setupBodyAndFaceType) {
    case SetupBodyAndFaceType::Normal:
    case SetupBodyAndFaceType::Force:
        SetBodyShape(Data::CurrentWomenShapeId() + 50);
        break;
    case SetupBodyAndFaceType::DatingLevel:
        SetBodyShape(Data::CurrentWomenShapeDatingId() + 50);
        break;
    }
}

// An id missing from the catalog still gives a material through the fallbacks of GetMaterialById;
// the null here stands for a missing catalog.
std::shared_ptr<engine::Material> BodynFaceGameplayHandler::Normal(int id) const {
    return faceMaterialConfig ? FaceMaterialConfig::GetMaterialById(faceMaterialConfig->normalFaceMaterials, id)
                              : nullptr;
}

std::shared_ptr<engine::Material> BodynFaceGameplayHandler::LegHairSkin() const {
    if (bodyMaterials.empty()) return nullptr;
    // With three skins, ids 0 to 2 pick their own entry, while 3 or -1 picks the first.
    const int id = Data::CurrentWomenLegHairId();
    // An id the list does not reach wears the first skin rather than reading past the list.
    if (id < 0 || static_cast<std::size_t>(id) >= bodyMaterials.size()) return bodyMaterials.front();
    return bodyMaterials[static_cast<std::size_t>(id)];
}

// The order of this list is the slot order of the body: 0 skin, 1 cheek, 2 lips, 3 eye shadow. The
// previews and FaceExpression address the layers by these numbers, so they have to change
// together.
BodynFaceGameplayHandler::Materials BodynFaceGameplayHandler::Look(const std::shared_ptr<engine::Material>& skin,
                                                                   const std::vector<FaceMaterial>& face) const {
    return {skin, FaceMaterialConfig::GetMaterialById(face, Data::CurrentWomenCheekId()),
            FaceMaterialConfig::GetMaterialById(face, Data::CurrentWomenLipId()),
            FaceMaterialConfig::GetMaterialById(face, Data::CurrentWomenEyeShadowId()), nullptr};
}

std::shared_ptr<engine::Material> BodynFaceGameplayHandler::BodySlot(std::size_t slot) const {
    const engine::SkinnedMeshRenderer* body = smrBody.Get();
    return body && slot < body->MaterialCount() ? body->GetMaterial(slot) : nullptr;
}

// Takes the list by value so that it can be padded or cut to five before it is moved into the
// renderer. A shorter list gains null slots, and whatever a caller put in slot 4 is dropped.
void BodynFaceGameplayHandler::SetBody(Materials materials) const {
    materials.resize(kBodySlots);
    materials[kBodySlots - 1] = nullptr;
    if (engine::SkinnedMeshRenderer* body = smrBody.Get()) body->SetMaterials(std::move(materials));
}

BodynFaceGameplayHandler::FaceLook BodynFaceGameplayHandler::NormalLook() const {
    if (!faceMaterialConfig) return {};
    return {Look(LegHairSkin(), faceMaterialConfig->normalFaceMaterials), Normal(Data::CurrentWomenEyeBrowId()),
            Normal(Data::CurrentWomenEyesId()), Normal(kLashesId)};
}

// Also the way back from previews and from the burnt and soiled looks, since it rewrites every
// layer from the save. DatingLevel uses the same makeup ids as Normal; only the body shape differs
// between the two.
void BodynFaceGameplayHandler::SetupFace() {
    if (setupBodyAndFaceType == SetupBodyAndFaceType::Force || !faceMaterialConfig) return;
    FaceLook look = NormalLook();
    for (const auto& brow : smrEyeBrows)
        if (brow) brow->SetMaterial(0, look.brows);
    for (const auto& eye : smrEyes)
        if (eye) eye->SetMaterial(0, look.eyes);
    SetBody(std::move(look.body));
    // The lashes are a single optional mesh, so the handle is tested here, as each brow and eye is
    // in the loops above.
    if (smrEyelashes) smrEyelashes->SetMaterial(0, look.lashes);
}

// Only the five body slots change; eyes, brows and lashes keep what they wear. The bodyFire skin
// replaces the leg-hair skin, while cheek, lips and eye shadow keep their saved ids but come from
// the fire list. Force mode does not stop this.
void BodynFaceGameplayHandler::OnFire() {
    if (LevelWon() || !faceMaterialConfig) return;
    SetBody(Look(bodyFire, faceMaterialConfig->fireFaceMaterials));
}

void BodynFaceGameplayHandler::OnDirty(DirtyType dirtyType) {
    if (LevelWon() || !faceMaterialConfig) return;
    // Built like the fire look, with the dirty skin and the dirty list, and put on only after the
    // green value has been set.
    Materials look = Look(bodyDirty, faceMaterialConfig->dirtyFaceMaterials);
    if (dirtyType == DirtyType::Green)
        for (const auto& material : look)
            if (material) material->floats[kGreen] = 1.0f;
    SetBody(std::move(look));
}

// Reads the slots the body wears now, so a lip preview keeps an earlier cheek preview. The slot
// has to be 1 to 3 for the choice to show: SetBody empties slot 4, and a higher number would index
// past this list. The material comes from the normal list even while the body wears another look.
void BodynFaceGameplayHandler::PreviewBodySlot(std::size_t slot, int id) {
    Materials materials{BodySlot(0), BodySlot(1), BodySlot(2), BodySlot(3), nullptr};
    materials[slot] = Normal(id);
    SetBody(std::move(materials));
}

void BodynFaceGameplayHandler::PreviewCheek(int id) { PreviewBodySlot(1, id); }
void BodynFaceGameplayHandler::PreviewLip(int id) { PreviewBodySlot(2, id); }
void BodynFaceGameplayHandler::PreviewEyeShadow(int id) { PreviewBodySlot(3, id); }

// Touches material 0 of each eye mesh and leaves the body's list alone.
void BodynFaceGameplayHandler::PreviewEyes(int id) {
    for (const auto& eye : smrEyes)
        if (eye) eye->SetMaterial(0, Normal(id));
}

void BodynFaceGameplayHandler::PreviewEyeBrow(int id) {
    // Hands the body its own first four layers again, so nothing changes there except that the
    // list has five slots with the last one empty.
    SetBody({BodySlot(0), BodySlot(1), BodySlot(2), BodySlot(3), nullptr});
    for (const auto& brow : smrEyeBrows)
        if (brow) brow->SetMaterial(0, Normal(id));
}

// The setup calls come first because changes made while the component was disabled were not heard.
// RefreshShop and an outfit change redo only the face, so a swollen body stays swollen until the
// shape changes or the component is enabled again.
void BodynFaceGameplayHandler::OnEnable() {
    SetupBody();
    SetupFace();
    Observer::RefreshShop.Subscribe(this, &BodynFaceGameplayHandler::SetupFace);
    Observer::WomenFire.Subscribe(this, &BodynFaceGameplayHandler::OnFire);
    Observer::WomenDirty.Subscribe(this, &BodynFaceGameplayHandler::OnDirty);
    Observer::CurrentWomenOutfitChanged.Subscribe(this, &BodynFaceGameplayHandler::SetupFace);
    Observer::PreviewCheekSkin.Subscribe(this, &BodynFaceGameplayHandler::PreviewCheek);
    Observer::PreviewLipSkin.Subscribe(this, &BodynFaceGameplayHandler::PreviewLip);
    Observer::PreviewEyeShadowSkin.Subscribe(this, &BodynFaceGameplayHandler::PreviewEyeShadow);
    Observer::PreviewEyesSkin.Subscribe(this, &BodynFaceGameplayHandler::PreviewEyes);
    Observer::PreviewEyeBrowSkin.Subscribe(this, &BodynFaceGameplayHandler::PreviewEyeBrow);
    Observer::CurrentWomenShapeChanged.Subscribe(this, &BodynFaceGameplayHandler::SetupBody);
    Observer::EatBadFoodDone.Subscribe(this, &BodynFaceGameplayHandler::SetupBodyBad);
    Observer::DrinkBadWaterDone.Subscribe(this, &BodynFaceGameplayHandler::SetupBodyBad);
}

// Mirrors OnEnable pair by pair. A subscription added there needs its line here, or the event
// would keep a handler for a disabled component.
void BodynFaceGameplayHandler::OnDisable() {
    Observer::RefreshShop.Unsubscribe(this, &BodynFaceGameplayHandler::SetupFace);
    Observer::WomenFire.Unsubscribe(this, &BodynFaceGameplayHandler::OnFire);
    Observer::WomenDirty.Unsubscribe(this, &BodynFaceGameplayHandler::OnDirty);
    Observer::CurrentWomenOutfitChanged.Unsubscribe(this, &BodynFaceGameplayHandler::SetupFace);
    Observer::PreviewCheekSkin.Unsubscribe(this, &BodynFaceGameplayHandler::PreviewCheek);
    Observer::PreviewLipSkin.Unsubscribe(this, &BodynFaceGameplayHandler::PreviewLip);
    Observer::PreviewEyeShadowSkin.Unsubscribe(this, &BodynFaceGameplayHandler::PreviewEyeShadow);
    Observer::PreviewEyesSkin.Unsubscribe(this, &BodynFaceGameplayHandler::PreviewEyes);
    Observer::PreviewEyeBrowSkin.Unsubscribe(this, &BodynFaceGameplayHandler::PreviewEyeBrow);
    Observer::CurrentWomenShapeChanged.Unsubscribe(this, &BodynFaceGameplayHandler::SetupBody);
    Observer::EatBadFoodDone.Unsubscribe(this, &BodynFaceGameplayHandler::SetupBodyBad);
    Observer::DrinkBadWaterDone.Unsubscribe(this, &BodynFaceGameplayHandler::SetupBodyBad);
}

} // namespace game
