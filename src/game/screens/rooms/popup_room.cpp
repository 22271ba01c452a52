/*
 * Builds the room screen from the room catalog and keeps its tabs, panels and upgrade buttons in
 * step with the stored data. PopupRoom::Setup makes the tabs once; after that Refresh runs Setup
 * down the tree, from screen to tab and panel, and from panel to button. Presses do not redraw
 * anything themselves: they change the stored room or item, and the ChangeRoom and
 * UpgradeCompleted events bring the screen back to Refresh. Tabs, panels and catalog rooms are
 * matched by index.
 */
#include "game/screens/rooms/popup_room.h"

#include "engine/content/codec.h"
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/effects.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/rooms/room_controller.h"
#include "game/screens/home/popup_home.h"
#include "game/screens/popup_controller.h"
#include "game/screens/screen_actions.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "game/state/room_config.h"

#include <string>

namespace game {

ENGINE_TYPE(RoomItemUI, engine::Component)

void RoomUpgradeHandler::Describe(engine::Type<RoomUpgradeHandler>& type) {
    type.Field("roomItemName", &RoomUpgradeHandler::roomItemName)
        .Field("uiButton", &RoomUpgradeHandler::uiButton)
        .Field("priceText", &RoomUpgradeHandler::priceText)
        .Field("uiEffect", &RoomUpgradeHandler::uiEffect)
        .Method("OnClickUpgrade", &RoomUpgradeHandler::OnClickUpgrade);
}
ENGINE_TYPE(RoomUpgradeHandler, engine::Component)

void RoomUpgradeHandler::Setup() {
    // Looked up once and kept. While the config is absent or does not know the name, the button
    // stays hidden and the next Setup tries again.
    if (!roomItemData_)
        if (const RoomConfig* config = ConfigController::RoomConfig())
            roomItemData_ = config->GetRoomItemData(roomItemName);
    // Tested before the price is asked for, so GetCoinUpgrade is only asked of an item that has a
    // step left.
    if (!roomItemData_ || roomItemData_->IsMaxLevel()) {
        object().SetActive(false);
        return;
    }
    object().SetActive(true);
    const int price = roomItemData_->GetCoinUpgrade();
    // An exact balance is enough: with a price of 200, 200 coins leave the button pressable and
    // 199 turn it grey.
    const bool affordable = Data::CurrencyTotal() >= price;
    if (auto* button = uiButton.Get()) button->interactable = affordable;
    if (auto* grey = uiEffect.Get()) grey->amount = affordable ? 0.0f : 1.0f;
    if (auto* text = priceText.Get()) text->SetText(std::to_string(price));
}

// The price is taken once, before the upgrade moves the item on to a step with its own price, so
// the charge and both analytics events carry the same number.
void RoomUpgradeHandler::OnClickUpgrade() {
    if (!roomItemData_) return;
    const int price = roomItemData_->GetCoinUpgrade();
    Observer::PurchaseSucceed.Raise();
    Data::SetCurrencyTotal(Data::CurrencyTotal() - price);
    // Logged after the payment, so the balance it reports is what remains: 500 coins and a price
    // of 200 report 300.
    FirebaseController::OnPayMoney("story", Data::CurrentLevel(), "coin", price, Data::CurrencyTotal(), "room",
                                   "purchase");
    FirebaseController::OnPayMoney2("room", "spend_upgrade_room", "coin", std::to_string(price));
    // Comes after the payment, so that the Refresh following an upgrade judges the buttons against
    // the reduced balance.
    if (auto* scene = RoomController::Instance()) scene->UpgradeRoomItem(roomItemName, false);
}

void RoomUI::Describe(engine::Type<RoomUI>& type) { type.Field("upgradeHandlers", &RoomUI::upgradeHandlers); }
ENGINE_TYPE(RoomUI, engine::Component)

void RoomUI::Setup(const RoomData& data) {
    // The first room given stays bound, and only its address is kept, so the catalog entry has to
    // outlive the panel and stay in place.
    if (!roomData) roomData = &data;
    object().SetActive(Data::CurrentRoom() == roomData->Identification());
    // Runs for hidden panels too, so their buttons are already priced when their room is selected.
    for (const auto& handle : upgradeHandlers)
        if (RoomUpgradeHandler* button = handle.Get()) button->Setup();
}

void RoomUI::GetListRoomUpgradeHandler() {
    upgradeHandlers.clear();
    for (RoomUpgradeHandler* button : object().GetComponentsInChildren<RoomUpgradeHandler>())
        upgradeHandlers.emplace_back(button);
}

void RoomTabUI::Describe(engine::Type<RoomTabUI>& type) {
    type.Field("image", &RoomTabUI::image)
        .Field("uiButton", &RoomTabUI::uiButton)
        .Field("lockGo", &RoomTabUI::lockGo)
        .Field("selectGo", &RoomTabUI::selectGo)
        .Method("OnClickRoom", &RoomTabUI::OnClickRoom);
}
ENGINE_TYPE(RoomTabUI, engine::Component)

void RoomTabUI::Setup(const RoomData& data) {
    // Bound once like the panel: later calls re-read the lock and the selection of the same room.
    if (!roomData) roomData = &data;
    const bool unlocked = roomData->IsUnlocked();
    if (auto* picture = image.Get()) picture->sprite = roomData->tabSprite;
    if (auto* button = uiButton.Get()) button->interactable = unlocked;
    SetActive(lockGo, !unlocked);
    SetActive(selectGo, Data::CurrentRoom() == roomData->Identification());
}

void RoomTabUI::OnClickRoom() {
    if (auto* sound = SoundController::Instance()) sound->PlayFX(SoundType::SFX_Click_Button);
    // Only stores the choice; the selection marks move when PopupRoom hears of the change and
    // refreshes each tab.
    if (roomData) Data::SetCurrentRoom(roomData->Identification());
}

void PopupRoom::Describe(engine::Type<PopupRoom>& type) {
    type.Field("roomTabUIPrefab", &PopupRoom::roomTabUIPrefab)
        .Field("roomBarHolder", &PopupRoom::roomBarHolder)
        .Field("currentRoom", &PopupRoom::currentRoom)
        .Field("rooms", &PopupRoom::rooms)
        .Method("OnClickHome", &PopupRoom::OnClickHome);
}
ENGINE_TYPE(PopupRoom, Popup)

void PopupRoom::BeforeShow() {
    Popup::BeforeShow();
    ShowTopBar();
    Setup();
}

// Changes made while the screen is off are not heard; BeforeShow makes up for that by running
// Setup again.
void PopupRoom::OnEnable() {
    Observer::ChangeRoom.Subscribe(this, &PopupRoom::OnChangeRoom);
    Observer::UpgradeCompleted.Subscribe(this, &PopupRoom::Refresh);
}

void PopupRoom::OnDisable() {
    Observer::ChangeRoom.UnsubscribeAll(*this);
    Observer::UpgradeCompleted.UnsubscribeAll(*this);
}

void PopupRoom::Setup() {
    if (!roomConfig_) roomConfig_ = ConfigController::RoomConfig();
    if (!roomConfig_) return;
    // Existing tabs mean the bar is already built; going on would add a second row of them to the
    // holder.
    if (!roomsTab_.empty()) {
        Refresh();
        return;
    }
    const engine::Object* tabTemplate = roomTabUIPrefab.Get();
    for (std::size_t i = 0; i < roomConfig_->rooms.size(); ++i) {
        const RoomData& data = roomConfig_->rooms[i];
        if (tabTemplate) {
            engine::Object& copy = engine::Instantiate(*tabTemplate, roomBarHolder.Get());
            copy.SetActive(true);
            if (auto* tab = copy.GetComponent<RoomTabUI>()) {
                tab->Setup(data);
                roomsTab_.emplace_back(tab);
            }
        }
        // A room beyond the end of the panel list gets a tab but no panel: with five rooms and
        // three panels, the last two have tabs only.
        if (i < rooms.size())
            if (RoomUI* panel = rooms[i].Get()) panel->Setup(data);
    }
}

void PopupRoom::Refresh() {
    if (!roomConfig_) return;
    for (std::size_t i = 0; i < roomConfig_->rooms.size(); ++i) {
        const RoomData& data = roomConfig_->rooms[i];
        if (i < roomsTab_.size())
            if (RoomTabUI* tab = roomsTab_[i].Get()) tab->Setup(data);
        if (i < rooms.size())
            if (RoomUI* panel = rooms[i].Get()) panel->Setup(data);
    }
}

// Parses into a local, so a bad name leaves currentRoom as it was. The tabs and panels compare
// themselves with Data::CurrentRoom, not with this field.
void PopupRoom::OnChangeRoom(const std::string& roomName) {
    RoomName parsed{};
    if (!engine::ParseEnum(roomName, parsed)) return;
    currentRoom = parsed;
    Refresh();
}

// HideAll has to come before Show, or the home screen would be hidden along with the rest.
void PopupRoom::OnClickHome() {
    PlayClickSound();
    auto* popups = PopupController::Instance();
    if (popups) popups->HideAll();
    if (auto* scene = RoomController::Instance()) scene->SetupForCharacter(0.5f);
    if (popups) popups->Show<PopupHome>();
}

void PopupRoom::GetListRoomUI() {
    rooms.clear();
    for (RoomUI* panel : object().GetComponentsInChildren<RoomUI>())
        rooms.emplace_back(panel);
}

} // namespace game
