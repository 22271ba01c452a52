/*
 * Takes a decor upgrade from the saved level to what the player sees. A Room passes the call to
 * its items of the given name. The item raises the saved level, reads it back and offers the
 * result to each of its looks, and the look that matches shows itself and schedules the next
 * screen. Looks keep no progress of their own: they compare the level they are handed with their
 * own number. The item therefore sets them again whenever an import or a debug task may have
 * changed the save.
 */
#include "game/rooms/room.h"

#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/rooms/room_controller.h"
#include "game/screens/popup_controller.h"
#include "game/screens/rooms/popup_build_onboarding.h"
#include "game/screens/rooms/popup_room.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/config_controller.h"
#include "game/state/observer.h"
#include "game/state/room_config.h"

#include <string>

namespace game {

namespace {

/// The hammer is drawn in interface units; under a look in the room it is brought down to the room's scale.
constexpr float kHammerScale = 0.012f;

void HideAllPopups() {
    if (auto* popups = PopupController::Instance()) popups->HideAll();
}

// Clearing first makes a repeated call give the same list instead of a doubled one. A component of
// type T on the root itself is left out, so the list holds descendants only.
template <class T> void RefillFromChildren(engine::Object& root, std::vector<engine::Handle<T>>& list) {
    list.clear();
    for (T* found : root.GetComponentsInChildren<T>(true))
        if (&found->object() != &root) list.emplace_back(found);
}

} // namespace

// The callback copies the flag and looks the controllers up when it fires, so it uses whatever
// exists a second after the call and keeps no pointer to the owner.
void room_steps::AfterNewLook(const engine::Component& owner, bool isTutorial) {
    owner.Timers().After(1.0f, [isTutorial] {
        auto* popups = PopupController::Instance();
        if (!isTutorial) {
            if (popups) popups->Show<PopupRoom>();
            return;
        }
        if (auto* rooms = RoomController::Instance()) rooms->SetUpWhenDoneTutorialBuild(0.1f);
        if (popups) popups->Show<PopupBuildOnboarding>();
    });
}

void RoomItemLevel::Describe(engine::Type<RoomItemLevel>& type) { type.Field("level", &RoomItemLevel::level); }
ENGINE_TYPE(RoomItemLevel, engine::Component)

void RoomItemLevel::SetActive(int lv) { object().SetActive(lv == level); }

void RoomItemLevel::Smoke(engine::Transform* fx) {
    if (auto* effects = VisualEffectsController::Instance())
        effects->SpawnEffect(VisualEffectType::SmokeUI, {0, 0, 0}, &transform(), engine::vec3(kSmokeScale), true,
                             kSmokeSeconds, true, fx);
}

bool RoomItemLevel::Upgrade(int lv, bool isTutorial, engine::Transform* fx) {
    HideAllPopups();
    const bool matches = lv == level;
    if (!isTutorial) {
        // Outside the tutorial the swap is immediate. Going from level 1 to 2, look 1 hides itself
        // and answers false, while look 2 shows itself, smokes and answers true.
        SetActive(lv);
        if (!matches) return false;
        Smoke(fx);
        room_steps::AfterNewLook(*this, false);
        return true;
    }
    // Every look is struck, though only the one on show can be seen.
    if (auto* effects = VisualEffectsController::Instance())
        effects->SpawnEffect(VisualEffectType::HammerUI, {0, 0, 0}, &transform(), engine::vec3(kHammerScale), true,
                             kHammerSeconds, true);
    if (auto* sound = SoundController::Instance()) sound->PlayFX(SoundType::SFX_Hammer);
    // Timers run on a switched-off object too, so even a hidden look swaps itself.
    Timers().After(kStepSeconds, [this, lv, fx] {
        SetActive(lv);
        // Each look runs its own timer, but the matching one alone goes on, so the onboarding is
        // not scheduled by the hidden looks. It opens about two seconds after the hammer: one
        // second to the swap, one more in AfterNewLook.
        if (lv != level) return;
        Smoke(fx);
        room_steps::AfterNewLook(*this, true);
    });
    // Answered before the delayed swap has run, so the item learns at once whether a look will
    // carry the sequence on.
    return matches;
}

void RoomItem::Describe(engine::Type<RoomItem>& type) {
    type.Field("nameRoomItem", &RoomItem::nameRoomItem).Field("roomItemLevels", &RoomItem::roomItemLevels);
}
ENGINE_TYPE(RoomItem, engine::Component)

const RoomItemData* RoomItem::ItemData() {
    // A failed lookup is not remembered: the pointer stays null and the next call tries again,
    // which covers an item asked before the configuration is there.
    if (!itemData_)
        if (const RoomConfig* rooms = ConfigController::RoomConfig()) itemData_ = rooms->GetRoomItemData(nameRoomItem);
    return itemData_;
}

void RoomItem::Awake() {
    Setup();
    Observer::ImportDataSucceed.Subscribe(this, &RoomItem::Setup);
    Observer::DebugDoTask.Subscribe(this, &RoomItem::Setup);
}

void RoomItem::OnDestroy() {
    Observer::ImportDataSucceed.UnsubscribeAll(*this);
    Observer::DebugDoTask.UnsubscribeAll(*this);
}

void RoomItem::Setup() {
    const RoomItemData* data = ItemData();
    // An item without a record counts as level 0, so a look numbered 0 shows and the others hide.
    const int saved = data ? data->CurrentLevel() : 0;
    for (const auto& look : roomItemLevels)
        if (RoomItemLevel* l = look.Get()) l->SetActive(saved);
}

void RoomItem::Upgrade(bool isTutorial, engine::Transform* fx) {
    const RoomItemData* data = ItemData();
    if (!data) return;
    data->SetCurrentLevel(data->CurrentLevel() + 1);
    // Read back rather than computed, because the level is held at the top: there the step changes
    // nothing and the same look plays its effects again.
    const int level = data->CurrentLevel();
    bool shown = false;
    // The call must stand left of the ||. With shown first, short-circuiting would skip the looks
    // after the match, and they would miss their part of the upgrade.
    for (const auto& look : roomItemLevels)
        if (RoomItemLevel* l = look.Get()) shown = l->Upgrade(level, isTutorial, fx) || shown;
    // Without a look for the new level nothing would bring a screen back, and the player would be left with none.
    if (!shown) {
        // The looks normally hide the screens, but an item with no live look has had nobody do it
        // yet.
        HideAllPopups();
        // The extra second stands in for the hammer step, so the onboarding comes after the same
        // two seconds as with a matching look.
        if (isTutorial)
            Timers().After(1.0f, [this] { room_steps::AfterNewLook(*this, true); });
        else
            room_steps::AfterNewLook(*this, false);
    }
    // Listeners hear this when the new level is already saved, though in the tutorial the old look
    // is still on show.
    Observer::UpgradeCompleted.Raise();
    FirebaseController::UpgradeRoom(engine::EnumName(nameRoomItem), std::to_string(level));
}

void RoomItem::GetListRoomItemLevel() { RefillFromChildren(object(), roomItemLevels); }

void Room::Describe(engine::Type<Room>& type) {
    type.Field("roomName", &Room::roomName).Field("roomItems", &Room::roomItems);
}
ENGINE_TYPE(Room, engine::Component)

void Room::Upgrade(RoomItemName itemName, bool isTutorial, engine::Transform* fx) {
    for (const auto& handle : roomItems)
        if (RoomItem* item = handle.Get(); item && item->nameRoomItem == itemName) item->Upgrade(isTutorial, fx);
}

void Room::GetListRoomItem() { RefillFromChildren(object(), roomItems); }

} // namespace game
