/*
 * Exposes the catalog's fields to the engine's type system and looks up a material by makeup id in
 * whichever of the three look lists the caller passes.
 */
#include "game/wardrobe/face_material_config.h"

#include "engine/content/type.h"

namespace game {

ENGINE_TYPE(FaceMaterial)
ENGINE_TYPE(FaceMaterialConfig)

void FaceMaterial::Describe(engine::Type<FaceMaterial>& type) {
    type.Field("type", &FaceMaterial::type)
        .Field("material", &FaceMaterial::material)
        .Field("idInMakeupConfig", &FaceMaterial::idInMakeupConfig);
}

void FaceMaterialConfig::Describe(engine::Type<FaceMaterialConfig>& type) {
    type.Field("normalFaceMaterials", &FaceMaterialConfig::normalFaceMaterials)
        .Field("fireFaceMaterials", &FaceMaterialConfig::fireFaceMaterials)
        .Field("dirtyFaceMaterials", &FaceMaterialConfig::dirtyFaceMaterials);
}

// Scans in list order, so the first of two entries with the same id wins. With ids 4, 0 and 7,
// asking for 7 gives the third entry and asking for 9 the second.
std::shared_ptr<engine::Material> FaceMaterialConfig::GetMaterialById(const std::vector<FaceMaterial>& list, int id) {
    for (const FaceMaterial& entry : list)
        if (entry.idInMakeupConfig == id) return entry.material;
    // A save naming a makeup that this catalog lacks shows the natural look (id 0) instead of breaking the face.
    for (const FaceMaterial& entry : list)
        if (entry.idInMakeupConfig == 0) return entry.material;
    // Reached when neither the id nor 0 is listed: with only 4 and 7, asking for 9 gives the
    // material of 4.
    return list.empty() ? nullptr : list.front().material;
}

} // namespace game
