#pragma once
/// The face-material catalog: the painted face layers (blush, lipstick, eye shadow, eyes, eyebrows, lashes)
/// of every makeup id, in the normal look and in the burnt and soiled looks. Makeup ids are unique across
/// kinds, so one id finds its entry whatever the kind.
#include "engine/render/material.h"
#include "game/state/types.h"

#include <memory>
#include <vector>

namespace engine {
template <class T> class Type;
}

namespace game {

struct FaceMaterial {
    FaceMaterialType type = FaceMaterialType::NORMAL;
    std::shared_ptr<engine::Material> material;
    int idInMakeupConfig = 0;

    static void Describe(engine::Type<FaceMaterial>& type);
};

struct FaceMaterialConfig {
    std::vector<FaceMaterial> normalFaceMaterials;
    std::vector<FaceMaterial> fireFaceMaterials;
    std::vector<FaceMaterial> dirtyFaceMaterials;

    static void Describe(engine::Type<FaceMaterialConfig>& type);

    /// The material of the first entry with that id; with none, that of id 0 (the natural look), else of the
    /// first entry, and nullptr only for an empty list.
    [[nodiscard]] static std::shared_ptr<engine::Material> GetMaterialById(const std::vector<FaceMaterial>& list,
                                                                           int id);
};

} // namespace game
