#pragma once
/// Dresses a woman model's body and face from the saved makeup: the five material slots of the body (skin with
/// or without leg hair, blush, lipstick, eye shadow, and an empty fifth), the eye, eyebrow and eyelash meshes,
/// and the body shape on the body's blend shapes. It swaps in the burnt and soiled looks in a level, swells the
/// body after bad food or drink and answers the makeup screen's previews.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/wardrobe/face_material_config.h"
#include "game/wardrobe/wearables.h"

#include <memory>
#include <vector>

namespace engine {
class SkinnedMeshRenderer;
struct Material;
} // namespace engine

namespace game {

class BodynFaceGameplayHandler : public engine::Component {
public:
    SetupBodyAndFaceType setupBodyAndFaceType = SetupBodyAndFaceType::Normal;
    std::shared_ptr<engine::Material> bodyFire;
    std::shared_ptr<engine::Material> bodyDirty;
    engine::Handle<engine::SkinnedMeshRenderer> smrBody;
    std::vector<engine::Handle<engine::SkinnedMeshRenderer>> smrEyes;
    std::vector<engine::Handle<engine::SkinnedMeshRenderer>> smrEyeBrows;
    engine::Handle<engine::SkinnedMeshRenderer> smrEyelashes;
    /// Indexed by the leg-hair choice.
    std::vector<std::shared_ptr<engine::Material>> bodyMaterials;
    std::shared_ptr<FaceMaterialConfig> faceMaterialConfig;

    static void Describe(engine::Type<BodynFaceGameplayHandler>& type);

    /// Every blend shape of the body at the saved shape (the dating shape in `DatingLevel` mode).
    void SetupBody();
    /// The same plus 50: swollen after bad food or drink.
    void SetupBodyBad();
    /// What the normal look puts on: the body's five slots, and the brows', eyes' and lashes' material.
    struct FaceLook {
        std::vector<std::shared_ptr<engine::Material>> body;
        std::shared_ptr<engine::Material> brows, eyes, lashes;
    };
    /// The normal look of the saved makeup; empty without a face catalog. It reads only the save and this
    /// component's fields, so a template answers as its copy will.
    [[nodiscard]] FaceLook NormalLook() const;
    /// The normal look from the saved makeup; nothing in `Force` mode.
    void SetupFace();
    void OnFire();
    void OnDirty(DirtyType dirtyType);
    void PreviewCheek(int id);
    void PreviewLip(int id);
    void PreviewEyeShadow(int id);
    void PreviewEyes(int id);
    void PreviewEyeBrow(int id);

    void OnEnable() override;
    void OnDisable() override;

private:
    using Materials = std::vector<std::shared_ptr<engine::Material>>;
    void SetBodyShape(int weight) const;
    /// Skin, blush, lipstick and eye shadow of one look, and the empty fifth slot.
    [[nodiscard]] Materials Look(const std::shared_ptr<engine::Material>& skin,
                                 const std::vector<FaceMaterial>& face) const;
    [[nodiscard]] std::shared_ptr<engine::Material> Normal(int id) const;
    [[nodiscard]] std::shared_ptr<engine::Material> LegHairSkin() const;
    /// The body's current slot, or nothing.
    [[nodiscard]] std::shared_ptr<engine::Material> BodySlot(std::size_t slot) const;
    void PreviewBodySlot(std::size_t slot, int id);
    void SetBody(Materials materials) const;
};

} // namespace game
