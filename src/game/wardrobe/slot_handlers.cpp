/*
 * Shows, for each wardrobe slot, the child pieces whose number matches the saved or previewed one.
 * The slots that follow a saved choice run Setup when enabled and then subscribe Setup and Preview
 * to observer events, dropping the same subscriptions when disabled. The shared bases do the
 * showing, while small subclasses supply the saved number and the preview event. Outfit pieces
 * also receive the body shape as a blend shape weight.
 */
#include "game/wardrobe/slot_handlers.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "game/wardrobe/wearables.h"

namespace game {

ENGINE_TYPE(WardrobeSlot)
ENGINE_TYPE(SkinItemHandler, WardrobeSlot)
ENGINE_TYPE(TopSkinItemHandler, SkinItemHandler)
ENGINE_TYPE(BotSkinItemHandler, SkinItemHandler)
ENGINE_TYPE(ShoesSkinItemHandler, SkinItemHandler)
ENGINE_TYPE(PinSkinHandler, SkinItemHandler)
ENGINE_TYPE(SkinMakeupHandler, WardrobeSlot)
ENGINE_TYPE(HairSkinHandler, SkinMakeupHandler)
ENGINE_TYPE(AccessoryHandler, WardrobeSlot)
ENGINE_TYPE(WingAccessoryHandler, AccessoryHandler)
ENGINE_TYPE(ChokerAccessoryHandler, AccessoryHandler)
ENGINE_TYPE(MakeupHandler, WardrobeSlot)

namespace {

// Pieces sharing a number are shown together, and a number nobody has hides them all: with pieces
// 1, 2 and 2, asking for 2 shows the last two and asking for 5 shows none.
template <class T> void ShowOnly(const std::vector<T*>& pieces, int numberID) {
    for (T* piece : pieces)
        piece->object().SetActive(piece->numberID == numberID);
}

// The saved shape number is itself the blend shape weight, so 40 becomes a weight of 40.0. It is
// read at each call, so a changed shape is picked up by the next dressing.
float Shape() { return static_cast<float>(Data::CurrentWomenShapeId()); }

} // namespace

// Passing true takes in inactive children; without it, a piece hidden once would not be found
// again to be shown.
std::vector<SkinItem*> SkinItemHandler::skins() const { return object().GetComponentsInChildren<SkinItem>(true); }

// Only shown pieces are shaped. A hidden one may keep an old weight, which is corrected when Setup
// next shows it.
void SkinItemHandler::Setup() {
    const int saved = SavedId();
    for (SkinItem* skin : skins()) {
        const bool shown = skin->numberID == saved;
        skin->object().SetActive(shown);
        if (shown && ShapesMeshes()) SetFirstBlendShape(skin->smr(), Shape());
    }
}

// Unlike Setup, this sets the shape on each piece, hidden ones included. The saved number is not
// touched, so the next Setup ends the preview.
void SkinItemHandler::Preview(int numberID) {
    for (SkinItem* skin : skins()) {
        skin->object().SetActive(skin->numberID == numberID);
        SetFirstBlendShape(skin->smr(), Shape());
    }
}

// Setup runs first because events raised while the slot was disabled did not reach it. A shape
// change also runs the full Setup, so it ends a preview as an outfit change does.
void SkinItemHandler::OnEnable() {
    Setup();
    Observer::CurrentWomenOutfitChanged.Subscribe(this, &SkinItemHandler::Setup);
    Observer::RefreshShop.Subscribe(this, &SkinItemHandler::Setup);
    PreviewEvent().Subscribe(this, &SkinItemHandler::Preview);
    Observer::CurrentWomenShapeChanged.Subscribe(this, &SkinItemHandler::Setup);
}

// Must mirror OnEnable pair by pair. PreviewEvent therefore has to return the same event in both
// calls.
void SkinItemHandler::OnDisable() {
    Observer::CurrentWomenOutfitChanged.Unsubscribe(this, &SkinItemHandler::Setup);
    Observer::RefreshShop.Unsubscribe(this, &SkinItemHandler::Setup);
    PreviewEvent().Unsubscribe(this, &SkinItemHandler::Preview);
    Observer::CurrentWomenShapeChanged.Unsubscribe(this, &SkinItemHandler::Setup);
}

// These pairs are all that sets the three outfit slots apart: where the saved number is read and
// which event previews it.
int TopSkinItemHandler::SavedId() const { return Data::CurrentWomenTopId(); }
engine::Event<int>& TopSkinItemHandler::PreviewEvent() const { return Observer::PreviewTopSkin; }
int BotSkinItemHandler::SavedId() const { return Data::CurrentWomenBottomId(); }
engine::Event<int>& BotSkinItemHandler::PreviewEvent() const { return Observer::PreviewBottomSkin; }
int ShoesSkinItemHandler::SavedId() const { return Data::CurrentWomenShoeId(); }
engine::Event<int>& ShoesSkinItemHandler::PreviewEvent() const { return Observer::PreviewShoesSkin; }

// The pin has its own saved number, separate from the outfit's.
int PinSkinHandler::SavedId() const { return Data::CurrentPinId(); }
engine::Event<int>& PinSkinHandler::PreviewEvent() const { return Observer::PreviewPinSkin; }

// Replaces the base version without calling it, which is what keeps the outfit and shape events
// from redressing the pin. The subscriptions go through a base pointer to match the class of the
// member pointers; Setup and Preview are still virtual.
void PinSkinHandler::OnEnable() {
    SkinItemHandler* self = this;
    Setup();
    Observer::CurrentPinChanged.Subscribe(self, &SkinItemHandler::Setup);
    Observer::RefreshShop.Subscribe(self, &SkinItemHandler::Setup);
    Observer::PreviewPinSkin.Subscribe(self, &SkinItemHandler::Preview);
}

// Uses the same base pointer and member pointers as OnEnable, so that each subscription is
// matched. A new event must be added to both methods.
void PinSkinHandler::OnDisable() {
    SkinItemHandler* self = this;
    Observer::CurrentPinChanged.Unsubscribe(self, &SkinItemHandler::Setup);
    Observer::RefreshShop.Unsubscribe(self, &SkinItemHandler::Setup);
    Observer::PreviewPinSkin.Unsubscribe(self, &SkinItemHandler::Preview);
}

std::vector<SkinMakeup*> SkinMakeupHandler::skins() const { return object().GetComponentsInChildren<SkinMakeup>(true); }
void SkinMakeupHandler::Preview(int numberID) { ShowOnly(skins(), numberID); }

// Hair is only shown or hidden; no body shape is applied to it.
void HairSkinHandler::Setup() { ShowOnly(skins(), Data::CurrentWomenHairId()); }

// Follows outfit changes and its preview, but neither shop refreshes nor shape changes. Preview is
// inherited, so the cast gives the object pointer the class that declares it.
void HairSkinHandler::OnEnable() {
    Setup();
    Observer::CurrentWomenOutfitChanged.Subscribe(this, &HairSkinHandler::Setup);
    Observer::PreviewHairSkin.Subscribe(static_cast<SkinMakeupHandler*>(this), &SkinMakeupHandler::Preview);
}

void HairSkinHandler::OnDisable() {
    Observer::CurrentWomenOutfitChanged.Unsubscribe(this, &HairSkinHandler::Setup);
    Observer::PreviewHairSkin.Unsubscribe(static_cast<SkinMakeupHandler*>(this), &SkinMakeupHandler::Preview);
}

std::vector<AccessoryItem*> AccessoryHandler::accessories() const {
    return object().GetComponentsInChildren<AccessoryItem>(true);
}
void AccessoryHandler::Preview(int numberID) { ShowOnly(accessories(), numberID); }
// The saved number comes from the subclass, so wings and chokers share this dressing and take no
// body shape.
void AccessoryHandler::Setup() { ShowOnly(accessories(), SavedId()); }

// With no shop refresh subscribed, a previewed accessory stays until the next preview, outfit
// change or enabling.
void AccessoryHandler::OnEnable() {
    Setup();
    Observer::CurrentWomenOutfitChanged.Subscribe(this, &AccessoryHandler::Setup);
    PreviewEvent().Subscribe(this, &AccessoryHandler::Preview);
}

// Releases both subscriptions; pieces keep their current visibility until the next Setup.
void AccessoryHandler::OnDisable() {
    Observer::CurrentWomenOutfitChanged.Unsubscribe(this, &AccessoryHandler::Setup);
    PreviewEvent().Unsubscribe(this, &AccessoryHandler::Preview);
}

// Wings and chokers differ only in this saved number and event; a new kind of accessory needs the
// same two overrides.
int WingAccessoryHandler::SavedId() const { return Data::CurrentWomenWingId(); }
engine::Event<int>& WingAccessoryHandler::PreviewEvent() const { return Observer::PreviewWingAccessory; }
int ChokerAccessoryHandler::SavedId() const { return Data::CurrentWomenChokerId(); }
engine::Event<int>& ChokerAccessoryHandler::PreviewEvent() const { return Observer::PreviewChokerAccessory; }

// This handler overrides neither Setup nor OnEnable, so its meshes stay as the scene has them
// until Preview is called.
std::vector<SkinMakeup*> MakeupHandler::skins() const { return object().GetComponentsInChildren<SkinMakeup>(true); }
void MakeupHandler::Preview(int numberID) { ShowOnly(skins(), numberID); }

} // namespace game
