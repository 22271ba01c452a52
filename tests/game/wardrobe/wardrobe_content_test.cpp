// Every wearable that the catalogs sell or give is a mesh of each dressed woman: one missing from a template would
// leave her bare in that slot wherever that template stands, with no error.
#include "engine/content/assets.h"
#include "engine/content/codec.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/state/accessory_config.h"
#include "game/state/item_config.h"
#include "game/state/makeup_config.h"
#include "game/state/state_fixture.h"
#include "game/wardrobe/wardrobe_model.h"

#include <set>
#include <string>
#include <utility>

namespace game {
namespace {

// The parameter is the path of a template, so the same check runs once for each dressed woman.
class WardrobeContentTest : public test::StateTest, public ::testing::WithParamInterface<const char*> {};

/// What a piece is in the catalogs' terms: its slot (an outfit piece, hair or an accessory kind) and its number.
using Worn = std::pair<std::string, int>;

// Turns a model's piece into the pair that the catalogs are compared by: top 3 becomes {"Top", 3}.
// The piece's kind decides which of its type fields counts, and the home and gameplay variants of
// a kind give the same pair.
Worn Of(const WardrobePiece& piece) {
    switch (piece.kind) {
    case WearableKind::SkinItem:
    case WearableKind::SkinItemGameplay:
        return {engine::EnumName(piece.itemType), piece.numberID};
    case WearableKind::SkinMakeup:
    case WearableKind::SkinMakeupGameplay:
        return {engine::EnumName(piece.makeUpType), piece.numberID};
    case WearableKind::AccessoryItem:
    case WearableKind::AccessoryItemGameplay:
        return {engine::EnumName(piece.accessoryType), piece.numberID};
    case WearableKind::MudOutFit:
        break;
    }
    // Mud is no catalog wearable, so it gets a fixed pair of its own.
    return {"Mud", 0};
}

TEST_P(WardrobeContentTest, EveryCatalogWearableIsAMeshOfTheDressedWoman) {
    engine::Object& woman = engine::Instantiate(std::string_view(GetParam()));
    // The flag lets the search find the model on an inactive object too.
    const WardrobeModel* model = woman.GetComponentInChildren<WardrobeModel>(true);
    ASSERT_NE(model, nullptr);
    std::set<Worn> meshes;
    // Dating pieces are left out because their numbers can repeat those of normal ones: dating top
    // 1 would otherwise hide that top 1 is missing.
    for (const WardrobePiece& piece : model->pieces)
        if (!piece.isDatingOutfit) meshes.insert(Of(piece));

    const auto items = engine::Assets::Load<ItemConfig>("catalogs/item_config.yaml");
    // Pins are skipped, as no mesh is expected for them.
    for (const ItemData& i : items->itemData)
        if (i.itemType != ItemType::Pin) {
            EXPECT_TRUE(meshes.contains({engine::EnumName(i.itemType), i.numberID})) << i.Identity();
        }
    const auto makeup = engine::Assets::Load<MakeupConfig>("catalogs/makeup_config.yaml");
    // Of the makeup only hair is worn as a mesh; lips, cheeks and eye shadow are materials on the
    // body.
    for (const MakeupData& m : makeup->makeUpData)
        if (m.type == MakeupType::Hair) {
            // The literal has to match the enumerator's name, since the set was filled from that
            // name.
            EXPECT_TRUE(meshes.contains({"Hair", m.id})) << m.Identity();
        }
    const auto accessories = engine::Assets::Load<AccessoryConfig>("catalogs/accessory_config.yaml");
    for (const AccessoryData& a : accessories->accessoryData)
        EXPECT_TRUE(meshes.contains({engine::EnumName(a.type), a.id})) << a.Identity();
}

INSTANTIATE_TEST_SUITE_P(Templates, WardrobeContentTest,
                         ::testing::Values("prefabs/cast/woman_home.yaml", "prefabs/cast/woman_level.yaml",
                                           "prefabs/cast/woman_cutscene.yaml"),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name and needs each name to be unique, so the path is
                             // cut down: prefabs/cast/woman_home.yaml becomes womanhome.
                             std::string name = info.param;
                             // For a path without a slash rfind gives npos, and adding 1 wraps to
                             // 0, which keeps the whole name.
                             name = name.substr(name.rfind('/') + 1);
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

} // namespace
} // namespace game
