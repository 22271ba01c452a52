#pragma once
/// The room screen over the room scene in room view: a tab per catalog room that selects the room shown, and
/// for that room a panel with one upgrade button per decor item, priced at the item's next step. Its home
/// button goes back to the woman and the home hub. The buttons are judged again at each showing, room change
/// and upgrade, not while coins change elsewhere.
#include "engine/core/handle.h"
#include "game/screens/popup.h"
#include "game/state/types.h"

#include <vector>

namespace engine {
class Button;
class GreyOut;
class Image;
class Object;
class Text;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

struct RoomData;
struct RoomItemData;
class RoomConfig;

/// Marks a decor item's button on a panel.
class RoomItemUI final : public engine::Component {};

class RoomUpgradeHandler final : public engine::Component {
public:
    RoomItemName roomItemName = RoomItemName::LivingRoomWindow;
    engine::Handle<engine::Button> uiButton;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::GreyOut> uiEffect;

    static void Describe(engine::Type<RoomUpgradeHandler>& type);

    /// Hidden at the top step; otherwise priced, and pressable only with the coins for it.
    void Setup();
    /// Pays the price (the button's state vouches for the balance) and has the room scene upgrade the item.
    void OnClickUpgrade();

private:
    const RoomItemData* roomItemData_ = nullptr;
};

class RoomUI final : public engine::Component {
public:
    std::vector<engine::Handle<RoomUpgradeHandler>> upgradeHandlers;
    const RoomData* roomData = nullptr;

    static void Describe(engine::Type<RoomUI>& type);

    /// Shown only for the selected room; its buttons are set up again.
    void Setup(const RoomData& data);
    /// Refills the buttons from the panel's active children.
    void GetListRoomUpgradeHandler();
};

class RoomTabUI final : public engine::Component {
public:
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Button> uiButton;
    engine::Handle<engine::Object> lockGo;
    engine::Handle<engine::Object> selectGo;
    const RoomData* roomData = nullptr;

    static void Describe(engine::Type<RoomTabUI>& type);

    /// Locked rooms show the lock and cannot be pressed; the selected one shows its mark.
    void Setup(const RoomData& data);
    /// Selects the tab's room; the room scene and this screen follow the change.
    void OnClickRoom();
};

class PopupRoom final : public Popup {
public:
    engine::Handle<engine::Object> roomTabUIPrefab;
    engine::Handle<engine::Transform> roomBarHolder;
    RoomName currentRoom = RoomName::LivingRoom;
    /// One panel per catalog room, in catalog order.
    std::vector<engine::Handle<RoomUI>> rooms;

    static void Describe(engine::Type<PopupRoom>& type);

    /// The tabs made at the first showing; later ones set tabs and panels up again.
    void Setup();
    void Refresh();
    /// A name that is no room changes nothing.
    void OnChangeRoom(const std::string& roomName);
    void OnClickHome();
    /// Refills the panels from the screen's active children.
    void GetListRoomUI();

    [[nodiscard]] const std::vector<engine::Handle<RoomTabUI>>& Tabs() const { return roomsTab_; }

    void BeforeShow() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Handle<RoomTabUI>> roomsTab_;
    const RoomConfig* roomConfig_ = nullptr;
};

} // namespace game
