/*
 * Shows the clothing, hair and accessory pieces under an object that match the save, and hides the
 * rest. Each handler's OnEnable runs Setup and then subscribes, so later outfit changes run Setup
 * again, while preview events go to Preview, which picks a piece by number alone. The base classes
 * hold the shared procedure; the small subclasses supply the saved id and the preview event. The
 * mode field decides whether Setup chooses pieces at all: in Force mode the choice already made in
 * the scene stands.
 */
#include "game/wardrobe/gameplay_handlers.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "game/state/data.h"
#include "game/state/observer.h"

namespace game {

ENGINE_TYPE(SkinItemGameplayHandler, WardrobeSlot)
ENGINE_TYPE(TopSkinItemGameplayHandler, SkinItemGameplayHandler)
ENGINE_TYPE(BotSkinItemGameplayHandler, SkinItemGameplayHandler)
ENGINE_TYPE(ShoesSkinItemGameplayHandler, SkinItemGameplayHandler)
ENGINE_TYPE(SkinMakeupGameplayHandler, WardrobeSlot)
ENGINE_TYPE(HairSkinGameplayHandler, SkinMakeupGameplayHandler)
ENGINE_TYPE(AccessoryGameplayHandler, WardrobeSlot)
ENGINE_TYPE(WingAccessoryGameplayHandler, AccessoryGameplayHandler)
ENGINE_TYPE(ChokerAccessoryGameplayHandler, AccessoryGameplayHandler)

namespace {

// Ignores the gameplay and dating flags that Setup checks. Several pieces with the same number all
// appear, and a number that no piece has hides them all.
template <class T> void ShowOnly(const std::vector<T*>& pieces, int numberID) {
    for (T* piece : pieces)
        piece->object().SetActive(piece->numberID == numberID);
}

} // namespace

void SkinItemGameplayHandler::Describe(engine::Type<SkinItemGameplayHandler>& type) {
    type.Field("setupSkinType", &SkinItemGameplayHandler::setupSkinType)
        .Field("isDirty", &SkinItemGameplayHandler::isDirty);
}

// Pieces hidden by an earlier Setup have to be found again, which is what the true argument asks
// for. The list is gathered anew on each call, so nothing has to be updated when children change.
std::vector<SkinItemGameplay*> SkinItemGameplayHandler::skins() const {
    return object().GetComponentsInChildren<SkinItemGameplay>(true);
}

void SkinItemGameplayHandler::Setup() {
    // Applied to shown pieces only. The garment takes the same shape weight as the body, so that
    // the two fit together.
    const auto dress = [this](SkinItemGameplay& skin, int shape) {
        SetFirstBlendShape(skin.smr(), static_cast<float>(shape));
        if (isDirty) skin.OnDirty(DirtyType::Normal);
    };
    switch (setupSkinType) {
    case SetupSkinType::Normal: {
        const int saved = SavedId();
        for (SkinItemGameplay* skin : skins()) {
            // A gameplay outfit is hidden even when its number matches: with 3 saved, the ordinary
            // piece 3 shows and a gameplay piece 3 does not.
            const bool shown = !skin->isGamePlayOutfit && skin->numberID == saved;
            skin->object().SetActive(shown);
            if (shown) dress(*skin, Data::CurrentWomenShapeId());
        }
        break;
    }
    // Nothing is switched on or off here. Gameplay pieces that are already active get the saved
    // body shape, and the others keep their own.
    case SetupSkinType::Force:
        for (SkinItemGameplay* skin : skins()) {
            if (skin->isGamePlayOutfit && skin->object().ActiveInHierarchy()) {
                SetFirstBlendShape(skin->smr(), static_cast<float>(Data::CurrentWomenShapeId()));
                // This test and the one after the block exclude each other, so a piece is soiled
                // at most once per pass. Where DirtiesAllWhenForced is false, only the active
                // gameplay pieces get dirty; where it is true, every piece does, hidden ones
                // included.
                if (isDirty && !DirtiesAllWhenForced()) skin->OnDirty(DirtyType::Normal);
            }
            if (isDirty && DirtiesAllWhenForced()) skin->OnDirty(DirtyType::Normal);
        }
        break;
    // Same steps as Normal, but the piece has to be marked as a dating outfit, and both its number
    // and the body shape come from the dating entries of the save.
    case SetupSkinType::DatingLevel: {
        const int dating = DatingId();
        for (SkinItemGameplay* skin : skins()) {
            const bool shown = skin->isDatingOutfit && skin->numberID == dating;
            skin->object().SetActive(shown);
            if (shown) dress(*skin, Data::CurrentWomenShapeDatingId());
        }
        break;
    }
    }
}

// Does not write the save, so in Normal and DatingLevel mode the next Setup brings the saved piece
// back.
void SkinItemGameplayHandler::Preview(int numberID) { ShowOnly(skins(), numberID); }

// Setup comes first to catch up with changes made while disabled. The shape event also leads to
// Setup, because the weight is set on the garments and has to follow the body.
void SkinItemGameplayHandler::OnEnable() {
    Setup();
    Observer::CurrentWomenOutfitChanged.Subscribe(this, &SkinItemGameplayHandler::Setup);
    Observer::RefreshShop.Subscribe(this, &SkinItemGameplayHandler::Setup);
    PreviewEvent().Subscribe(this, &SkinItemGameplayHandler::Preview);
    Observer::CurrentWomenShapeChanged.Subscribe(this, &SkinItemGameplayHandler::Setup);
}

// PreviewEvent has to return the same event here as in OnEnable, or the preview subscription would
// stay behind.
void SkinItemGameplayHandler::OnDisable() {
    Observer::CurrentWomenOutfitChanged.Unsubscribe(this, &SkinItemGameplayHandler::Setup);
    Observer::RefreshShop.Unsubscribe(this, &SkinItemGameplayHandler::Setup);
    PreviewEvent().Unsubscribe(this, &SkinItemGameplayHandler::Preview);
    Observer::CurrentWomenShapeChanged.Unsubscribe(this, &SkinItemGameplayHandler::Setup);
}

// Tops, bottoms and shoes differ in these three answers: the saved number, the dating number and
// the event that previews them. The event is returned by reference so that subscribing and
// unsubscribing reach the one shared object in Observer.
int TopSkinItemGameplayHandler::SavedId() const { return Data::CurrentWomenTopId(); }
int TopSkinItemGameplayHandler::DatingId() const { return Data::CurrentWomenTopDatingId(); }
engine::Event<int>& TopSkinItemGameplayHandler::PreviewEvent() const { return Observer::PreviewTopSkin; }
int BotSkinItemGameplayHandler::SavedId() const { return Data::CurrentWomenBottomId(); }
int BotSkinItemGameplayHandler::DatingId() const { return Data::CurrentWomenBottomDatingId(); }
engine::Event<int>& BotSkinItemGameplayHandler::PreviewEvent() const { return Observer::PreviewBottomSkin; }
int ShoesSkinItemGameplayHandler::SavedId() const { return Data::CurrentWomenShoeId(); }
int ShoesSkinItemGameplayHandler::DatingId() const { return Data::CurrentWomenShoeDatingId(); }
engine::Event<int>& ShoesSkinItemGameplayHandler::PreviewEvent() const { return Observer::PreviewShoesSkin; }

void SkinMakeupGameplayHandler::Describe(engine::Type<SkinMakeupGameplayHandler>& type) {
    type.Field("setupMakeupType", &SkinMakeupGameplayHandler::setupMakeupType)
        .Field("isDirty", &SkinMakeupGameplayHandler::isDirty);
}

std::vector<SkinMakeupGameplay*> SkinMakeupGameplayHandler::skins() const {
    return object().GetComponentsInChildren<SkinMakeupGameplay>(true);
}
void SkinMakeupGameplayHandler::Preview(int numberID) { ShowOnly(skins(), numberID); }

// Hair gets no blend shape, so only visibility and dirt are handled here, and a change of body
// shape does not concern it.
void HairSkinGameplayHandler::Setup() {
    if (setupMakeupType == SetupMakeupType::Force) return;
    const bool dating = setupMakeupType == SetupMakeupType::DatingLevel;
    // Any mode other than Normal and DatingLevel leaves the hair as the scene has it.
    if (!dating && setupMakeupType != SetupMakeupType::Normal) return;
    const int id = dating ? Data::CurrentWomenHairDatingId() : Data::CurrentWomenHairId();
    for (SkinMakeupGameplay* hair : skins()) {
        // In dating mode the piece has to be marked for dating; otherwise it must not be a
        // gameplay piece. The number is compared only within that group, so hair 2 of one kind
        // does not bring up hair 2 of the other.
        const bool kind = dating ? hair->isDatingOutfit : !hair->isGamePlayOutfit;
        const bool shown = kind && hair->numberID == id;
        hair->object().SetActive(shown);
        if (shown && isDirty) hair->OnDirty(DirtyType::Normal);
    }
}

void HairSkinGameplayHandler::OnEnable() {
    // Preview is a member of the base class, so the subscription goes through a base pointer to
    // give object and method the same type. OnDisable uses the same pair to remove it.
    SkinMakeupGameplayHandler* self = this;
    Setup();
    Observer::CurrentWomenOutfitChanged.Subscribe(this, &HairSkinGameplayHandler::Setup);
    Observer::PreviewHairSkin.Subscribe(self, &SkinMakeupGameplayHandler::Preview);
}

void HairSkinGameplayHandler::OnDisable() {
    SkinMakeupGameplayHandler* self = this;
    Observer::CurrentWomenOutfitChanged.Unsubscribe(this, &HairSkinGameplayHandler::Setup);
    Observer::PreviewHairSkin.Unsubscribe(self, &SkinMakeupGameplayHandler::Preview);
}

void AccessoryGameplayHandler::Describe(engine::Type<AccessoryGameplayHandler>& type) {
    type.Field("setupAccessoryType", &AccessoryGameplayHandler::setupAccessoryType)
        .Field("isDirty", &AccessoryGameplayHandler::isDirty);
}

std::vector<AccessoryItemGameplay*> AccessoryGameplayHandler::accessories() const {
    return object().GetComponentsInChildren<AccessoryItemGameplay>(true);
}

// Accessories have no separate dating choice: both modes use the same saved number, and no outfit
// flag is checked. If no piece carries that number, none is shown.
void AccessoryGameplayHandler::Setup() {
    if (setupAccessoryType != SetupAccessoryType::Normal && setupAccessoryType != SetupAccessoryType::DatingLevel)
        return;
    const int saved = SavedId();
    for (AccessoryItemGameplay* piece : accessories()) {
        const bool shown = piece->numberID == saved;
        piece->object().SetActive(shown);
        if (shown && isDirty) piece->OnDirty(DirtyType::Normal);
    }
}

void AccessoryGameplayHandler::Preview(int numberID) { ShowOnly(accessories(), numberID); }

// Listens for outfit changes and its own preview event only; a shop refresh or a new body shape
// does not run Setup here.
void AccessoryGameplayHandler::OnEnable() {
    Setup();
    Observer::CurrentWomenOutfitChanged.Subscribe(this, &AccessoryGameplayHandler::Setup);
    PreviewEvent().Subscribe(this, &AccessoryGameplayHandler::Preview);
}

void AccessoryGameplayHandler::OnDisable() {
    Observer::CurrentWomenOutfitChanged.Unsubscribe(this, &AccessoryGameplayHandler::Setup);
    PreviewEvent().Unsubscribe(this, &AccessoryGameplayHandler::Preview);
}

// Wings and chokers share everything above and differ only in the saved number and the preview
// event, so both can be worn at once without hiding each other, provided each handler has its own
// pieces beneath it.
int WingAccessoryGameplayHandler::SavedId() const { return Data::CurrentWomenWingId(); }
engine::Event<int>& WingAccessoryGameplayHandler::PreviewEvent() const { return Observer::PreviewWingAccessory; }
int ChokerAccessoryGameplayHandler::SavedId() const { return Data::CurrentWomenChokerId(); }
engine::Event<int>& ChokerAccessoryGameplayHandler::PreviewEvent() const { return Observer::PreviewChokerAccessory; }

} // namespace game
