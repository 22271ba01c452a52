/*
 * Keeps the woman's state and turns what reaches her into state changes, saved data and requests
 * to the level flow. Burns, dirty water and ice are tested against that state before they lead to
 * a loss. A gift goes through WomenActionWithElementGift, which starts a clip on WomenAnim or, on
 * a skip, applies just the gift's data. The flow's answer comes back through WinLevel and
 * LoseLevel, where the two Block functions let one ending run and turn later ones away. Gift wins
 * and freezing set the state before their clip starts, because the rest happens later, in the
 * callback handed to the clip.
 */
#include "game/cast/woman/woman_pull_pin.h"

#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/woman/women_anim.h"
#include "game/elements/gifts/element_gift.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/item_config.h"
#include "game/state/makeup_config.h"
#include "game/state/observer.h"
#include "game/wardrobe/wearables.h"

namespace game {

ENGINE_ENUM(WomenState, Idle, Win, Lose, Eat, WinSkin, Save)
ENGINE_TYPE(WomanPullPin, ElementLevel)

void WomanPullPin::Describe(engine::Type<WomanPullPin>& type) {
    // womenState and directionWomen are listed here, yet InitWomen sets both on Start, so a value
    // put in through these fields does not last beyond it. frozen_ is left out: it is run-time
    // state.
    type.Field("womenState", &WomanPullPin::womenState)
        .Field("directionWomen", &WomanPullPin::directionWomen)
        .Field("womenAnim", &WomanPullPin::womenAnim)
        .Field("TargetElementGift", &WomanPullPin::TargetElementGift)
        .Field("TargetDrink", &WomanPullPin::TargetDrink)
        .Field("TargetDrinkRight", &WomanPullPin::TargetDrinkRight)
        .Field("TargetFreeItem", &WomanPullPin::TargetFreeItem)
        .Field("dumbbellLeft", &WomanPullPin::dumbbellLeft)
        .Field("dumbbellRight", &WomanPullPin::dumbbellRight)
        .Field("deadForce", &WomanPullPin::deadForce)
        .Field("posVfx", &WomanPullPin::posVfx)
        .Field("posHair", &WomanPullPin::posHair)
        .Field("posShoe", &WomanPullPin::posShoe)
        .Field("posLegHair", &WomanPullPin::posLegHair)
        .Field("posTop", &WomanPullPin::posTop)
        .Field("posBottom", &WomanPullPin::posBottom)
        .Field("posFace", &WomanPullPin::posFace)
        .Field("posLip", &WomanPullPin::posLip)
        .Field("ice", &WomanPullPin::ice)
        .Field("listCollider", &WomanPullPin::listCollider);
}

// The result is nullptr both without a controller and without a current level, so callers have a
// single test to make.
Level* WomanPullPin::CurrentLevel() {
    const LevelController* controller = LevelController::Instance();
    return controller ? controller->currentLevel.Get() : nullptr;
}

void WomanPullPin::Start() {
    // Each subscription has its counterpart in OnDestroy with the same object and method. Change
    // one list and the other must follow, or an event could call into a destroyed woman.
    Observer::WinLevel.Subscribe(this, &WomanPullPin::WomenWin);
    Observer::LoseLevel.Subscribe(this, &WomanPullPin::WomenLose);
    Observer::SkipLevel.Subscribe(this, &WomanPullPin::OnSkipLevel);
    Observer::PickUpGiftElement.Subscribe(this, &WomanPullPin::OnPickUpGift);
    InitWomen();
}

void WomanPullPin::OnDestroy() {
    Observer::WinLevel.Unsubscribe(this, &WomanPullPin::WomenWin);
    Observer::LoseLevel.Unsubscribe(this, &WomanPullPin::WomenLose);
    Observer::SkipLevel.Unsubscribe(this, &WomanPullPin::OnSkipLevel);
    Observer::PickUpGiftElement.Unsubscribe(this, &WomanPullPin::OnPickUpGift);
}

// The side follows from where she stands: x = 0 or x = 2.5 gives Right, x = -0.1 gives Left.
// WomenAnim reads directionWomen for clips that exist in a left and a right version, so it is set
// before StartAnimWomen is called.
void WomanPullPin::InitWomen() {
    womenState = WomenState::Idle;
    directionWomen = transform().Position().x >= 0.0f ? DirectionWomen::Right : DirectionWomen::Left;
    if (WomenAnim* anim = womenAnim.Get()) anim->StartAnimWomen();
}

// The first result stands: once the state is Win or Lose, neither a win nor a loss gets through.
// The state changes before the action runs, so an event that leads back here from inside the
// action returns at once. Eat and Save do not hold up a win.
void WomanPullPin::BlockWinByOtherAction(const Action& action) {
    if (womenState == WomenState::Win || womenState == WomenState::Lose) return;
    womenState = WomenState::Win;
    OffBox();
    if (action) action();
}

void WomanPullPin::BlockLoseByOtherAction(const Action& action) {
    if (womenState == WomenState::Win || womenState == WomenState::Lose) return;
    // Frozen, she loses by her own ending; being made over does not shield her from the level's loss.
    if (womenState == WomenState::Save && frozen_) return;
    womenState = WomenState::Lose;
    OffBox();
    // Calling an empty std::function throws, hence the test. Without an action she still counts as
    // lost and her colliders are off.
    if (action) action();
}

// Plays the ending when the state is still open, as after a food, shape or mud gift. A makeup or
// free-item gift has already set Win, so the guard returns and WomenAnim asks for the popup on its
// own path; the popup is thus not asked for twice.
void WomanPullPin::WomenWin(Level&) {
    BlockWinByOtherAction([this] {
        if (WomenAnim* anim = womenAnim.Get())
            anim->PlayAnimWin([] {
                if (GameManager* manager = GameManager::Instance()) manager->ShowPopupWin(1.0f, true);
            });
    });
}

// The popup is requested from the clip's callback, which WomenAnim may hold back until a losing
// clip that is already running has ended.
void WomanPullPin::WomenLose(Level&) {
    BlockLoseByOtherAction([this] {
        if (WomenAnim* anim = womenAnim.Get())
            anim->PlayAnimLose([] {
                if (GameManager* manager = GameManager::Instance()) manager->ShowPopupLose(1.0f);
            });
    });
}

// Eat is not a blocking state: hazards can still reach her during a meal.
bool WomanPullPin::IsBlockState() const { return womenState == WomenState::Win || womenState == WomenState::Save; }

// The event goes out on each call, also when the colliders are already off, so listeners can hear
// it more than once in a level: on the pickup of a gift and again on the win.
void WomanPullPin::OffBox() {
    for (const auto& collider : listCollider)
        if (engine::Collider2D* c = collider.Get()) c->SetEnabled(false);
    Observer::OffBoxCheckProcessOut.Raise();
}

// Sets no state and plays no clip. womenState turns to Lose later, when the level's loss comes
// back through WomenLose.
void WomanPullPin::WomenLoseFire() {
    Observer::WomenFire.Raise();
    Observer::CheckLose.Raise(true);
}

// Shared path of blast, lava and laser. LavaMelt goes out before the loss for lava and laser; a
// blast passes false and raises the fire loss alone.
void WomanPullPin::BurnedBy(bool melt) {
    if (IsBlockState()) return;
    if (melt) Observer::LavaMelt.Raise();
    WomenLoseFire();
}

void WomanPullPin::ForceBombCompleted() { BurnedBy(false); }
void WomanPullPin::CollisionLavaSeed2D(LavaSeed2D&) { BurnedBy(true); }
void WomanPullPin::TriggerLava(LavaSeed2D&) { BurnedBy(true); }
void WomanPullPin::ExecuteLaserTrigger() { BurnedBy(true); }

void WomanPullPin::TriggerWaterDirty(WaterDirty&) {
    if (IsBlockState()) return;
    // The colliders go off before the loss starts, so that further drops of the same water do not
    // start it again.
    OffBox();
    WomenLoseDirty();
}

void WomanPullPin::WomenLoseDirty() {
    // A level that dresses her itself soils her only when its outfit starts in mud, and then as mud.
    const Level* level = CurrentPinLevel();
    if (!level || !level->isForceChangeOutFit)
        Observer::WomenDirty.Raise(DirtyType::Green);
    else if (level->changeOutfitInLevel.hasMudStart)
        Observer::WomenDirty.Raise(DirtyType::Normal);
    // PlayAnimLoseDirty calls back at once, so CheckLose is raised while her clip is still
    // running. On a level whose loss begins with the same clip, the popup asked for by WomenLose
    // then waits in StartLose for its end.
    if (WomenAnim* anim = womenAnim.Get()) anim->PlayAnimLoseDirty([] { Observer::CheckLose.Raise(true); });
}

// Save together with frozen_ keeps off hazards and the level's own loss while the cold clip plays.
// When it ends, the callback puts the state back to Idle. PlayAnimLoseFreeze runs that callback
// before its own state test, so it then finds the state open, sets Lose and asks for the loss.
// Left at Save, the test would return and no loss would follow.
void WomanPullPin::Freeze() {
    if (IsBlockState()) return;
    OffBox();
    womenState = WomenState::Save;
    frozen_ = true;
    if (WomenAnim* anim = womenAnim.Get())
        anim->PlayAnimLoseFreeze([this] {
            womenState = WomenState::Idle;
            if (engine::Object* block = ice.Get()) block->SetActive(true);
        });
}

void WomanPullPin::CollisionIce(IceSeed2D&) { Freeze(); }
void WomanPullPin::TriggerIce(IceSeed2D&) { Freeze(); }

// The limit itself counts as a hit: with the default deadForce of 0.75, a rock at 0.74 does
// nothing and one at 0.75 knocks her out. The state stays as it is here; WomenLose sets it when
// the loss is announced.
void WomanPullPin::CollisionStone(RockPullPin&, float relativeSpeed) {
    if (relativeSpeed < deadForce) return;
    OffBox();
    if (WomenAnim* anim = womenAnim.Get()) anim->PlayAnimLose([] { Observer::CheckLose.Raise(true); });
}

// Counterpart of the Shape case in WomenActionWithElementGift, which switches the dumbbells on.
// WomenAnim calls it when the exercise time is over.
void WomanPullPin::DisableDumbble() {
    if (engine::Object* left = dumbbellLeft.Get()) left->SetActive(false);
    if (engine::Object* right = dumbbellRight.Get()) right->SetActive(false);
}

// Food is hidden by its mesh renderer alone, so TargetElementGift stays active as a landing place,
// while the drinks are deactivated as whole objects. Calling it again changes nothing.
void WomanPullPin::AfterEat() {
    if (engine::Transform* target = TargetElementGift.Get())
        if (auto* food = target->object().GetComponentInChildren<engine::MeshRenderer>(true)) food->SetEnabled(false);
    if (engine::Transform* drink = TargetDrink.Get()) drink->object().SetActive(false);
    if (engine::Transform* drink = TargetDrinkRight.Get()) drink->object().SetActive(false);
}

void WomanPullPin::AfterChangeShape() { AfterEat(); }

// A slot without an anchor assigned, and ItemType::Pin, which has none, fall back to her own
// transform, so the caller gets a valid reference in each case.
engine::Transform& WomanPullPin::GetTargetTransform(const SkinItemElement& item) {
    engine::Transform* anchor = nullptr;
    switch (item.itemType) {
    case ItemType::Top:
        anchor = posTop.Get();
        break;
    case ItemType::Bottom:
        anchor = posBottom.Get();
        break;
    case ItemType::Shoe:
        anchor = posShoe.Get();
        break;
    case ItemType::Pin:
        break;
    }
    return anchor ? *anchor : transform();
}

// Same fallback as for outfit pieces, keyed by the makeup type: an unset anchor gives her own
// transform.
engine::Transform& WomanPullPin::GetTargetTransform(const SkinMakeupElement& item) {
    engine::Transform* anchor = nullptr;
    switch (item.makeUpElementType) {
    case MakeupElementType::Hair:
        anchor = posHair.Get();
        break;
    case MakeupElementType::Shave:
        anchor = posLegHair.Get();
        break;
    case MakeupElementType::MakeupKit:
        anchor = posFace.Get();
        break;
    case MakeupElementType::Lips:
        anchor = posLip.Get();
        break;
    }
    return anchor ? *anchor : transform();
}

// Hands over the level's good gift, if it has one. Passing true as isSkip applies its data without
// raising CheckWin.
void WomanPullPin::OnSkipLevel(Level& level) {
    ElementGift* gift = level.goodElement.Get();
    if (!gift) return;
    gift->object().SetActive(true);
    WomenActionWithElementGift(*gift, true);
}

namespace {

// One step is 50 points: an id of 150 with steps = 2 becomes 50.
void LowerShape(int steps) { Data::SetCurrentWomenShapeId(Data::CurrentWomenShapeId() - steps * 50); }

} // namespace

// Meeting point of both routes to a gift: WomenAnim::CallFXActionWithElement delivers with isSkip
// false, OnSkipLevel with true.
void WomanPullPin::WomenActionWithElementGift(ElementGift& gift, bool isSkip) {
    // Stored before a clip starts, because PlayAnimWin reads it on a dating level to pick the
    // ending. GoodChoice stores 1; the other two store 0, and a value of 0 or less gives the poor
    // ending.
    if (Level* level = CurrentLevel())
        level->SetValueWhenWinDating(gift.typeDatingItem == TypeDatingItem::GoodChoice ? 1 : 0);
    // A skip hands over only what the gift gives; its reaction would decide the level a second time.
    switch (gift.typeElement) {
    case TypeElement::Food: {
        // Eat passes both Block guards, so the ending after the meal arrives through WomenWin or,
        // for bad food, is set by WomenAnim.
        womenState = WomenState::Eat;
        auto* item = dynamic_cast<ElementItem*>(&gift);
        if (isSkip) {
            if (item) LowerShape(gift.valueChangeWhenEat);
            AfterEat();
        } else if (WomenAnim* anim = womenAnim.Get(); anim && item) {
            anim->PlayAnimEatDrink(*item, [this] { AfterEat(); });
        }
        break;
    }
    case TypeElement::Skin:
        // A skip hands over only what the gift gives; its win would decide the level a second time.
        if (dynamic_cast<SkinMakeupElement*>(&gift)) {
            // The order matters after a loss: WomenWinMakeup leaves Lose in place, and
            // UnlockMakeup then sees it and gives nothing. Otherwise the data is written right
            // away, while the clips are still running.
            if (!isSkip) WomenWinMakeup(gift);
            UnlockMakeup(gift);
        }
        if (dynamic_cast<SkinItemElement*>(&gift)) {
            if (!isSkip) WomenWinMakeup(gift);
            UnlockOutfit(gift);
        }
        break;
    case TypeElement::FreeItem:
        if (!isSkip) WomenWinFreeItem(gift);
        break;
    case TypeElement::Mud:
        ShowMud();
        // Mud has no clip of its own, so the check goes out at once and her ending comes through
        // WomenWin.
        if (!isSkip) Observer::CheckWin.Raise(true);
        break;
    case TypeElement::Shape:
        if (isSkip) {
            LowerShape(gift.valueChangeWhenEat);
            AfterChangeShape();
            break;
        }
        // Dumbbells belong to the everyday exercise. For a dating gift PlayAnimWithShape returns
        // before the step that puts them away, so they must not be switched on.
        if (!gift.IsItemLevelDating()) {
            if (engine::Object* left = dumbbellLeft.Get()) left->SetActive(true);
            if (engine::Object* right = dumbbellRight.Get()) right->SetActive(true);
        }
        if (WomenAnim* anim = womenAnim.Get()) anim->PlayAnimWithShape(gift, [this] { AfterChangeShape(); });
        break;
    case TypeElement::Weapon:
        if (WomenAnim* anim = womenAnim.Get(); anim && !isSkip)
            anim->PlayAnimWeaponItem(gift, [anim] { anim->PlayAnimIdle(); });
        break;
    case TypeElement::FreeHair:
        if (WomenAnim* anim = womenAnim.Get(); anim && !isSkip) {
            // The clips take time, so the box is held by a handle and looked up again when they
            // end. If it is gone or is not a HairItemElement, the cast yields null and nothing
            // opens.
            engine::Handle<ElementGift> box = &gift;
            anim->PlayAnimWinFreeHair(gift, [box] {
                if (auto* hair = dynamic_cast<HairItemElement*>(box.Get())) hair->Open();
            });
        }
        break;
    }
}

// Win is set before the clip starts, which makes burns, dirty water and ice leave her alone during
// the makeover. CheckWin follows from the callback, once the clips have led into her win.
void WomanPullPin::WomenWinMakeup(ElementGift& gift) {
    if (womenState == WomenState::Win || womenState == WomenState::Lose) return;
    womenState = WomenState::Win;
    WomenAnim* anim = womenAnim.Get();
    if (!anim) return;
    const auto check = [] { Observer::CheckWin.Raise(true); };
    if (gift.typeDatingItem == TypeDatingItem::BadChoise)
        anim->PlayAnimWinMakeupButBadChoice(check);
    else
        anim->PlayAnimWinMakeup(check);
}

// Guarded like the makeover: a second free item, or one that arrives after a loss, changes
// nothing.
void WomanPullPin::WomenWinFreeItem(ElementGift& gift) {
    if (womenState == WomenState::Win || womenState == WomenState::Lose) return;
    womenState = WomenState::Win;
    if (WomenAnim* anim = womenAnim.Get()) anim->PlayAnimWinFreeItem(gift, [] { Observer::CheckWin.Raise(true); });
}

// A dating piece is stored under an id of its own and leaves the everyday wardrobe alone, with no
// unlock and no equip. An everyday piece is looked up by type and id, and one that ItemConfig does
// not know is skipped.
void WomanPullPin::UnlockOutfit(ElementGift& gift) {
    const auto* item = dynamic_cast<const SkinItemElement*>(&gift);
    if (!item) return;
    if (gift.IsItemLevelDating()) {
        switch (item->itemType) {
        case ItemType::Top:
            Data::SetCurrentWomenTopDatingId(item->idSkin);
            break;
        case ItemType::Bottom:
            Data::SetCurrentWomenBottomDatingId(item->idSkin);
            break;
        case ItemType::Shoe:
            Data::SetCurrentWomenShoeDatingId(item->idSkin);
            break;
        case ItemType::Pin:
            break;
        }
        return;
    }
    const ItemConfig* items = ConfigController::ItemConfig();
    const ItemData* data = items ? items->GetItemData(item->itemType, item->idSkin) : nullptr;
    if (!data) return;
    data->SetIsUnlocked(true);
    data->SetIsEquipped(true);
}

void WomanPullPin::UnlockMakeup(ElementGift& gift) {
    const auto* makeup = dynamic_cast<const SkinMakeupElement*>(&gift);
    // A level lost while she was made over gives nothing.
    if (!makeup || womenState == WomenState::Lose) return;
    if (gift.IsItemLevelDating()) {
        // Hair is the one makeup type with a stored dating id; the others return without saving.
        // The setter runs for each identity in list order, so ids 7 and 3 leave 3.
        if (makeup->makeUpElementType == MakeupElementType::Hair)
            for (const MakeupIdentity& identity : makeup->listData)
                Data::SetCurrentWomenHairDatingId(identity.id);
        return;
    }
    const MakeupConfig* makeups = ConfigController::MakeupConfig();
    // A gift can carry several pieces, each handled by itself. With three identities of which one
    // is unknown to the config, two are unlocked and equipped, and two earn events are sent.
    for (const MakeupIdentity& identity : makeup->listData) {
        const MakeupData* data = makeups ? makeups->GetMakeupData(identity.Identity()) : nullptr;
        if (!data) continue;
        data->SetIsUnlocked(true);
        data->SetIsEquipped(true);
        FirebaseController::EarnSkin(engine::EnumName(data->type), "play_level_story", data->Identity());
    }
}

// Both calls can be made for one gift of either kind, since each casts it and returns when the
// type is not its own.
void WomanPullPin::UpdateDataSkinInSkipTesting(ElementGift& gift) {
    UnlockMakeup(gift);
    UnlockOutfit(gift);
}

// Each mud layer found under her is switched on or off, so just the Mud3 and None layers show
// afterwards, whatever showed before.
void WomanPullPin::ShowMud() {
    for (MudOutFit* mud : object().GetComponentsInChildren<MudOutFit>(true))
        mud->object().SetActive(mud->mudType == MudType::Mud3 || mud->mudType == MudType::None);
}

// A step is 50 points. The dating shape is kept within 0 and 100 by the two choices: stored 30
// with one good step gives max(0, -20) = 0, and stored 80 with one bad step gives min(100, 130) =
// 100.
void WomanPullPin::SetupShapeByElementShape(ElementGift& gift) {
    const int change = 50 * gift.valueChangeWhenEat;
    const int stored = Data::CurrentWomenShapeDatingId();
    int dating = stored;
    switch (gift.typeDatingItem) {
    case TypeDatingItem::GoodChoice:
        dating = std::max(0, stored - change);
        break;
    case TypeDatingItem::BadChoise:
        dating = std::min(100, stored + change);
        break;
    case TypeDatingItem::None:
        // An everyday shape gift leaves the dating shape alone: it belongs to the dating group's own look.
        Data::SetCurrentWomenShapeId(Data::CurrentWomenShapeId() - change);
        return;
    }
    // The effect is left out when the limit kept the value as it was, such as a good choice with
    // the shape already at 0.
    if (dating != stored)
        if (WomenAnim* anim = womenAnim.Get())
            anim->ShapeEffect(gift.typeDatingItem == TypeDatingItem::GoodChoice,
                              gift.typeDatingItem == TypeDatingItem::GoodChoice ? 2.0f : 1.5f);
    Data::SetCurrentWomenShapeDatingId(dating);
}

} // namespace game
