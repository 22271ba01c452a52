#pragma once
/// Sorts a model's meshes into its wardrobe slots. A model's meshes are built when its ModelInstance wakes, so
/// a dressed model's template lists which mesh goes to which slot object, with its marker; this component,
/// placed after the ModelInstance, moves each mesh under its slot and gives it the marker before the slots
/// dress, and hands the body and face meshes to the body and face handler. It also keeps the bare-skin zones of the
/// body covered by whatever worn piece hides them.
///
///     - type: WardrobeModel
///       fireOverlay: pictures/woman/looks/soot.png
///       pieces:
///         - {node: top_0, slot: "@Tops", kind: SkinItemGameplay, itemType: Top, numberID: 0, hides: [skin_trunk]}
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/state/types.h"
#include "game/wardrobe/wearables.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
class Texture;
template <class T> class Type;
} // namespace engine

namespace game {

enum class WearableKind {
    SkinItem = 0,
    SkinItemGameplay = 1,
    SkinMakeup = 2,
    SkinMakeupGameplay = 3,
    AccessoryItem = 4,
    AccessoryItemGameplay = 5,
    MudOutFit = 6,
};

struct WardrobePiece {
    std::string node;
    engine::Handle<engine::Object> slot;
    WearableKind kind = WearableKind::SkinItem;
    ItemType itemType = ItemType::Top;
    MakeupType makeUpType = MakeupType::Hair;
    AccessoryType accessoryType = AccessoryType::Wing;
    MudType mudType = MudType::Mud1;
    int numberID = 0;
    bool isGamePlayOutfit = false;
    bool isDatingOutfit = false;
    /// Bare-skin meshes this piece covers while it is shown.
    std::vector<std::string> hides;

    static void Describe(engine::Type<WardrobePiece>& type);
};

class WardrobeModel : public engine::Component {
public:
    std::vector<WardrobePiece> pieces;
    /// Laid over each piece's own paint for its fire and dirty looks.
    std::shared_ptr<engine::Texture> fireOverlay;
    std::shared_ptr<engine::Texture> dirtyOverlay;
    /// The bare-skin meshes, shown unless a shown piece hides them.
    std::vector<std::string> skinZones;
    /// The face and body meshes handed to the model's BodynFaceGameplayHandler.
    std::string body;
    std::vector<std::string> eyes;
    std::vector<std::string> eyeBrows;
    std::string eyelashes;

    static void Describe(engine::Type<WardrobeModel>& type);

    void Awake() override;
    void LateUpdate() override;

private:
    struct Zone {
        engine::Handle<engine::Object> object;
        std::string name;
    };
    struct Cover {
        engine::Handle<engine::Object> piece;
        std::vector<std::string> hides;
    };
    /// The in-level flags and looks of an outfit piece or hair style.
    template <class T> void InLevel(T& marker, const WardrobePiece& piece, const engine::Object& mesh) const;
    std::vector<Zone> zones_;
    std::vector<Cover> covers_;
};

} // namespace game
