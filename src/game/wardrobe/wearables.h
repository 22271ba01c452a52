#pragma once
/// The wearable pieces of a dressed model. Every mesh of an outfit piece, a hair style, an accessory or a mud
/// layer carries one marker naming its slot kind and its number; the slot handlers (slot_handlers.h,
/// gameplay_handlers.h) show the marker whose number is the saved choice.
///
/// The in-level markers (the *Gameplay kinds) also take the level's looks: fire, dirt, washing and the swelling
/// after bad food or drink. They react only while their object is shown.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/state/types.h"

#include <memory>
#include <string>

namespace engine {
class SkinnedMeshRenderer;
struct Material;
template <class T> class Type;
} // namespace engine

namespace game {

/// The dressing modes of an in-level model, chosen per scene object.
enum class SetupSkinType { Normal = 0, Force = 1, DatingLevel = 2 };
enum class SetupMakeupType { Normal = 0, Force = 1, DatingLevel = 2 };
enum class SetupAccessoryType { Normal = 0, Force = 1, DatingLevel = 2 };
enum class SetupBodyAndFaceType { Normal = 0, Force = 1, DatingLevel = 2 };
/// The mud layers of the in-level model; `None` is the foam.
enum class MudType { Mud1 = 0, Mud2 = 1, Mud3 = 2, None = 3 };

/// Sets blend shape 0 of a renderer to a weight, when its mesh has blend shapes.
void SetFirstBlendShape(engine::SkinnedMeshRenderer* renderer, float weight);

/// An outfit piece (top, bottom, shoes) or a pin skin.
class SkinItem : public engine::Component {
public:
    ItemType itemType = ItemType::Top;
    int numberID = 0;

    static void Describe(engine::Type<SkinItem>& type);

    /// The skinned mesh renderer on the same object, or nullptr.
    [[nodiscard]] engine::SkinnedMeshRenderer* smr() const;
    /// "Top_3": the same text as the catalog's item identity.
    [[nodiscard]] std::string Identity() const;
};

/// A makeup mesh; in practice a hair style. When shown it takes the body shape on its blend shape 0.
class SkinMakeup : public engine::Component {
public:
    MakeupType makeUpType = MakeupType::Hair;
    int numberID = 0;

    static void Describe(engine::Type<SkinMakeup>& type);

    [[nodiscard]] engine::SkinnedMeshRenderer* skinnedMeshRenderer() const;
    [[nodiscard]] std::string Identity() const;

    void OnEnable() override;
};

/// An accessory mesh (wings, chokers).
class AccessoryItem : public engine::Component {
public:
    AccessoryType accessoryType = AccessoryType::Wing;
    int numberID = 0;

    static void Describe(engine::Type<AccessoryItem>& type);

    [[nodiscard]] engine::SkinnedMeshRenderer* smr() const;
    [[nodiscard]] std::string Identity() const;
};

/// The in-level outfit piece.
class SkinItemGameplay : public SkinItem {
public:
    /// Part of a level's own forced outfit, shown by the level rather than by the saved choice.
    bool isGamePlayOutfit = false;
    /// Part of the dating look.
    bool isDatingOutfit = false;
    std::shared_ptr<engine::Material> fireMaterial;
    std::shared_ptr<engine::Material> dirtyMaterial;

    static void Describe(engine::Type<SkinItemGameplay>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// Burnt: the renderer shows its own copy of the fire material. Not after a win.
    void OnFire();
    /// Soiled: its own copy of the dirty material, tinted green for `Green`. Not after a win.
    void OnDirty(DirtyType type);
    /// The washed fraction 0..1 fades the dirt out.
    void SetFadeDirtySkin(float value);
    /// Swelling after bad food or drink: every blend shape becomes blend shape 0 plus 50.
    void SetupBlendShapeBad();
};

/// The in-level hair style.
class SkinMakeupGameplay : public SkinMakeup {
public:
    bool isGamePlayOutfit = false;
    bool isDatingOutfit = false;
    std::shared_ptr<engine::Material> fireMaterial;
    std::shared_ptr<engine::Material> dirtyMaterial;

    static void Describe(engine::Type<SkinMakeupGameplay>& type);

    void OnEnable() override;
    void OnDisable() override;

    void OnFire();
    /// Hair takes the dirty material whatever the kind of dirt.
    void OnDirty(DirtyType type);
};

/// The in-level accessory. Its fire and dirty materials are shared, not copied.
class AccessoryItemGameplay : public AccessoryItem {
public:
    std::shared_ptr<engine::Material> fireMaterial;
    std::shared_ptr<engine::Material> dirtyMaterial;

    static void Describe(engine::Type<AccessoryItemGameplay>& type);

    void OnEnable() override;
    void OnDisable() override;

    void OnFire();
    void OnDirty(DirtyType type);
    void SetFadeDirtySkin(float value);
};

/// One mud layer of the in-level model; the woman and the washing holder show and hide them.
class MudOutFit : public engine::Component {
public:
    MudType mudType = MudType::Mud1;

    static void Describe(engine::Type<MudOutFit>& type);
};

} // namespace game
