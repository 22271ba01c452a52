#pragma once
/// A pin level's stored layout. A level file need not hold its elements as finished objects: each group lists,
/// for every element, the template to copy and where to put it, and when the level starts the group clears its
/// root and builds its elements anew, in a fixed group order, before the level looks them up.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/feedback/transform_element.h"
#include "game/state/types.h"

#include <string>
#include <vector>

namespace engine {
class Object;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class ElementGift;
class PackElementController;
class ProcessOutPut;
enum class TypeFrictionElement;

/// One group of like elements whose main component is T.
template <class T> struct LevelElementInforGroup {
    /// One template path an element, in placement order.
    std::vector<std::string> listPrefabElement;
    /// One placement an element: world position, Euler degrees applied as a world rotation, local scale.
    std::vector<TransformElement> listPos;
    /// What the last rebuild built, in placement order.
    std::vector<engine::Handle<T>> listT;
    engine::Handle<engine::Transform> groupPackElement;
    /// Off (or with no root) the group is left as authored: its hand-placed children stay.
    bool IsGetSetLevel = false;

    virtual ~LevelElementInforGroup() = default;

    [[nodiscard]] bool TakesPart() const { return IsGetSetLevel && groupPackElement.Get(); }
    /// Clears the root and builds the stored elements under it.
    virtual void SetInfor();
    /// Destroys every element under the root at once.
    void ClearPrefabs();
};

struct LevelElementInforGroupElement final : LevelElementInforGroup<PackElementController> {
    std::vector<MultiTargetName> listMultiTargetName;
    std::vector<TypeFrictionElement> listTypeFrictionElement;

    static void Describe(engine::Type<LevelElementInforGroupElement>& type);
    void SetInfor() override;
};

struct LevelElementInforGroupElementGift final : LevelElementInforGroup<ElementGift> {
    static void Describe(engine::Type<LevelElementInforGroupElementGift>& type);
};

struct LevelElementInforGroupProcessOutPut final : LevelElementInforGroup<ProcessOutPut> {
    /// The offset and size of each zone's box.
    std::vector<engine::vec2> listOffsetBoxCollider;
    std::vector<engine::vec2> listSizeBoxCollider;

    static void Describe(engine::Type<LevelElementInforGroupProcessOutPut>& type);
    void SetInfor() override;
};

/// The base of the pin level: its stored layout, rebuilt when the level starts.
class LevelGetSet : public engine::Component {
public:
    bool isGetSetLevel = false;
    LevelElementInforGroupElement packElement;
    LevelElementInforGroupProcessOutPut packProcessOut;
    LevelElementInforGroupElementGift packElementGift;

    static void Describe(engine::Type<LevelGetSet>& type);

    virtual void StartSetLevelOnPlay();
    /// Rebuilds the groups in order: element packs, delivery zones, gifts.
    void SetInformationPrefabs();
    void ClearPrefabs();
    [[nodiscard]] bool HasInforLevel() const { return hasInforLevel; }

private:
    bool hasInforLevel = false;
};

} // namespace game
