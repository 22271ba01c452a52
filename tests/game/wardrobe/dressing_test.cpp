/*
 * Dresses the woman's templates from the save and from events, then reads the result off her
 * meshes. A test instantiates a template, writes a choice through Data or raises an Observer
 * event, and checks which meshes are active, their blend shape weights and their materials. Saved
 * choices last, while previews, swelling and dirt change only the model. The fixture keeps the
 * model of the latest woman, so Woman has to be called before the helpers that look up a mesh.
 */
#include "engine/content/templates.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "game/state/state_fixture.h"
#include "game/wardrobe/body_face_handler.h"
#include "game/wardrobe/gameplay_handlers.h"
#include "game/wardrobe/wearables.h"

#include <string>

namespace game {
namespace {

/// The woman's real templates: the slots dress the baked model's own meshes.
class DressingTest : public test::StateTest {
protected:
    engine::Object& Woman(const char* path) {
        engine::Object& woman = engine::Instantiate(std::string_view(path));
        // The pointer stays null if the template has no child named Model, and the mesh helpers
        // use it unchecked.
        model = woman.transform().Find("Model") ? &woman.transform().Find("Model")->object() : nullptr;
        return woman;
    }
    engine::Object& Mesh(const std::string& name) const {
        // The flag includes inactive objects; without it a hidden piece would not be found and the
        // checks for hidden meshes would throw.
        for (auto* r : model->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
            if (r->object().Name() == name) return r->object();
        // A throw keeps a misspelt name from passing as a hidden mesh.
        throw std::runtime_error("no mesh " + name);
    }
    bool Shown(const std::string& name) const { return Mesh(name).ActiveSelf(); }
    engine::SkinnedMeshRenderer& Renderer(const std::string& name) const {
        return *Mesh(name).GetComponent<engine::SkinnedMeshRenderer>();
    }
    engine::Object* model = nullptr;
};

TEST_F(DressingTest, TheHomeModelWearsTheSavedChoicesAndBareSkinOnlyWhereNothingCoversIt) {
    Woman("prefabs/cast/woman_home.yaml");
    Frames(1);
    EXPECT_TRUE(Shown("top_0"));
    EXPECT_FALSE(Shown("top_1"));
    EXPECT_TRUE(Shown("bottom_0"));
    EXPECT_TRUE(Shown("hair_0"));
    EXPECT_FALSE(Shown("wing_1")) << "wing 0 is none";
    EXPECT_FALSE(Shown("skin_trunk")) << "the old jumper covers her trunk";

    Data::SetCurrentWomenTopId(6); // a camisole, arms and shoulders bare
    // The bare skin is checked after a frame has run, whereas the other tests read the slots
    // straight after the write or event.
    Frames(1);
    EXPECT_TRUE(Shown("top_6"));
    EXPECT_FALSE(Shown("top_0"));
    EXPECT_TRUE(Shown("skin_arms"));
    EXPECT_FALSE(Shown("skin_trunk"));
}

TEST_F(DressingTest, APreviewLastsUntilTheSlotIsDressedAgainAndAShopRefreshEndsOnlyOutfitPreviews) {
    Woman("prefabs/cast/woman_home.yaml");
    Observer::PreviewTopSkin.Raise(4);
    Observer::PreviewHairSkin.Raise(2);
    EXPECT_TRUE(Shown("top_4"));
    EXPECT_FALSE(Shown("top_0"));
    EXPECT_EQ(Data::CurrentWomenTopId(), 0) << "a preview is never stored";

    Observer::RefreshShop.Raise();
    EXPECT_TRUE(Shown("top_0"));
    EXPECT_TRUE(Shown("hair_2")) << "the hair slot does not follow the shop's refresh";

    Observer::PreviewTopSkin.Raise(99);
    // The old piece is hidden even though nothing replaces it.
    EXPECT_FALSE(Shown("top_0")) << "a number no mesh carries empties the slot";
    // The write stores the 0 that was already there and concerns hair, yet the top comes back too:
    // a write to one slot dresses the others again and ends their previews.
    Data::SetCurrentWomenHairId(0);
    EXPECT_TRUE(Shown("top_0"));
    EXPECT_TRUE(Shown("hair_0"));
}

TEST_F(DressingTest, TheBodyShapeDressesTheOutfitAndBadFoodSwellsTheShownPiecesByFiftyEachTime) {
    Woman("prefabs/cast/woman_level.yaml");
    Data::SetCurrentWomenShapeId(40);
    EXPECT_FLOAT_EQ(Renderer("top_0").GetBlendShapeWeight(0), 40.0f);
    EXPECT_FLOAT_EQ(Renderer("body").GetBlendShapeWeight(0), 40.0f);
    Observer::EatBadFoodDone.Raise();
    Observer::DrinkBadWaterDone.Raise();
    // Outfit pieces add to their current weight, 40 + 50 + 50 = 140, while the body is set from
    // the saved shape both times, 40 + 50 = 90.
    EXPECT_FLOAT_EQ(Renderer("top_0").GetBlendShapeWeight(0), 140.0f);
    EXPECT_FLOAT_EQ(Renderer("body").GetBlendShapeWeight(0), 90.0f) << "the body swells from the saved shape";
    Data::SetCurrentWomenShapeId(60);
    EXPECT_FLOAT_EQ(Renderer("body").GetBlendShapeWeight(0), 60.0f);
}

TEST_F(DressingTest, TheDatingLookShowsOnlyDatingMeshesOfTheDatingIds) {
    engine::Object& woman = Woman("prefabs/cast/woman_level.yaml");
    // The template comes up active and dressed in the normal look. The setup types are changed
    // while she is off, so that switching her on again dresses her by the new ones.
    woman.SetActive(false);
    for (auto* slot : woman.GetComponentsInChildren<SkinItemGameplayHandler>(true))
        slot->setupSkinType = SetupSkinType::DatingLevel;
    for (auto* slot : woman.GetComponentsInChildren<SkinMakeupGameplayHandler>(true))
        slot->setupMakeupType = SetupMakeupType::DatingLevel;
    woman.SetActive(true);
    EXPECT_TRUE(Shown("dating_top_1"));
    // The dating top has the same number as this normal one, so a match by number alone would show
    // both.
    EXPECT_FALSE(Shown("top_1"));
    EXPECT_TRUE(Shown("dating_bottom_1"));
    EXPECT_TRUE(Shown("dating_hair_m1")) << "the dating hair is numbered -1, its default";
    EXPECT_FALSE(Shown("shoes_0")) << "no dating shoes: bare feet";
}

TEST_F(DressingTest, FireAndDirtGiveShownPiecesTheirLookAndWashingFadesTheDirt) {
    Woman("prefabs/cast/woman_level.yaml");
    const auto clean = Renderer("top_0").GetMaterial(0);
    Observer::WomenDirty.Raise(DirtyType::Green);
    const auto dirty = Renderer("top_0").GetMaterial(0);
    // The test stops here if the material did not change, since the checks below read the dirt's
    // own values.
    ASSERT_NE(dirty, clean);
    EXPECT_TRUE(dirty->overlay);
    EXPECT_EQ(dirty->floats.at("_GreenScaleIntensity"), 1.0f);
    EXPECT_EQ(Renderer("hair_0").GetMaterial(0)->floats.count("_GreenScaleIntensity"), 0u) << "hair is never tinted";
    Observer::WomenWaterCleanDirty.Raise(0.25f);
    // The fade is what is left after washing: 1 - 0.25 = 0.75. The material is fetched again
    // because the event may have replaced it.
    EXPECT_FLOAT_EQ(Renderer("top_0").GetMaterial(0)->floats.at("_ScaleFadePlus"), 0.75f);
    Observer::WomenFire.Raise();
    EXPECT_NE(Renderer("top_0").GetMaterial(0), dirty);
}

TEST_F(DressingTest, TheFaceFollowsTheSavedMakeupAndUnknownIdsFallBackToTheNaturalLook) {
    engine::Object& woman = Woman("prefabs/cast/woman_level.yaml");
    auto& face = *woman.GetComponentInChildren<BodynFaceGameplayHandler>();
    // The list is read anew at each call, so a check sees the face as it is after the latest
    // write.
    const auto material = [&](std::size_t slot) { return Renderer("body").Materials().at(slot); };
    // Id 0 is the natural look, which the face falls back to when an id has no material.
    const auto natural = FaceMaterialConfig::GetMaterialById(face.faceMaterialConfig->normalFaceMaterials, 0);

    Data::SetCurrentWomenLipId(21);
    // The checks below fix the slot order on the body mesh: 0 skin with leg hair, 1 cheeks, 2
    // lips, 3 eye shadow.
    EXPECT_EQ(material(2), FaceMaterialConfig::GetMaterialById(face.faceMaterialConfig->normalFaceMaterials, 21));
    ASSERT_EQ(Renderer("body").Materials().size(), 5u);
    EXPECT_EQ(material(4), nullptr);

    // A save from another build can name makeup or leg hair this one lacks: the face stays whole.
    Data::SetCurrentWomenCheekId(500);
    Data::SetCurrentWomenLegHairId(7);
    EXPECT_EQ(material(1), natural);
    // Leg hair falls back to the first body material, not to the natural face material.
    EXPECT_EQ(material(0), face.bodyMaterials.front());

    Observer::PreviewEyeShadowSkin.Raise(27);
    EXPECT_EQ(material(3), FaceMaterialConfig::GetMaterialById(face.faceMaterialConfig->normalFaceMaterials, 27));
    // Previewing one part leaves the others at their saved look, here lips 21.
    EXPECT_EQ(material(2), FaceMaterialConfig::GetMaterialById(face.faceMaterialConfig->normalFaceMaterials, 21));
    // Unlike the hair mesh, the face does follow the shop's refresh, and with no eye shadow saved
    // it returns to the natural look.
    Observer::RefreshShop.Raise();
    EXPECT_EQ(material(3), natural) << "a preview lasts until the face is dressed again";
}

} // namespace
} // namespace game
