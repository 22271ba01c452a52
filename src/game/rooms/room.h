#pragma once
/// The decorated rooms' parts: a Room holds its decor items, a RoomItem one look object per level it can show,
/// and a RoomItemLevel is the look of one level. An item shows the look of its saved level; an upgrade raises the
/// saved level one step and plays its effects on the look objects (Upgrade's doc says which).
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/state/types.h"

#include <vector>

namespace engine {
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

struct RoomItemData;

class RoomItemLevel final : public engine::Component {
public:
    /// The upgrade level whose look this object is.
    int level = 0;

    static void Describe(engine::Type<RoomItemLevel>& type);

    /// Visible exactly when lv is this look's level.
    void SetActive(int lv);
    /// Hides every screen and plays this look's part of an upgrade to lv: the look of lv appears with smoke and,
    /// a second later, the room screen comes back. The tutorial strikes every look with the hammer first, swaps
    /// the look a second later and then hands over to the build onboarding. Answers whether this is the look of
    /// lv, the only one that schedules what follows.
    bool Upgrade(int lv, bool isTutorial, engine::Transform* fx);

private:
    /// Seconds of the smoke and the hammer, and between the steps of an upgrade.
    static constexpr float kSmokeSeconds = 3.0f;
    static constexpr float kHammerSeconds = 1.0f;
    static constexpr float kStepSeconds = 1.0f;
    static constexpr float kSmokeScale = 6.0f;
    static constexpr float kCameraBackSeconds = 0.1f;

    void Smoke(engine::Transform* fx);
};

class RoomItem final : public engine::Component {
public:
    RoomItemName nameRoomItem = RoomItemName::LivingRoomWindow;
    std::vector<engine::Handle<RoomItemLevel>> roomItemLevels;

    static void Describe(engine::Type<RoomItem>& type);

    /// The item's catalog record, looked up at the first need: an item of a room never shown has one too.
    [[nodiscard]] const RoomItemData* ItemData();
    /// Shows the look of the saved level.
    void Setup();
    /// One step up (held at the top), the looks' upgrade, then the screens and the analytics hear of it. When no
    /// look matches the new level, the item itself brings the room screen (or the tutorial's end) back.
    void Upgrade(bool isTutorial, engine::Transform* fx);
    /// Refills the looks from the children, inactive ones included.
    void GetListRoomItemLevel();

    void Awake() override;
    void OnDestroy() override;

private:
    const RoomItemData* itemData_ = nullptr;
};

class Room final : public engine::Component {
public:
    RoomName roomName = RoomName::LivingRoom;
    std::vector<engine::Handle<RoomItem>> roomItems;

    static void Describe(engine::Type<Room>& type);

    /// Upgrades every item of that name in this room.
    void Upgrade(RoomItemName itemName, bool isTutorial, engine::Transform* fx);
    /// Refills the items from the children, inactive ones included.
    void GetListRoomItem();
};

namespace room_steps {
/// What follows the new look of an upgrade, a second later: the room screen again, or, in the tutorial, the
/// camera back on the woman and the build onboarding.
void AfterNewLook(const engine::Component& owner, bool isTutorial);
} // namespace room_steps

} // namespace game
