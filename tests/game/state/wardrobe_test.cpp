/*
 * Checks how outfits, makeup and accessories are owned, worn, granted and drawn as gifts. The
 * piece structs only describe a piece; owning and wearing are kept in the saved preferences under
 * keys built from its kind and number, so two objects with the same identity share one state. The
 * configs filter their lists by that saved state and return pointers into the list, or null when
 * nothing fits. Unlocking a piece also raises events on the shared Observer, which the tests
 * record in order. The fixture gives each test a fresh profile and a fixed seed, so neither
 * ownership nor random draws carry over between tests.
 */
#include "game/state/accessory_config.h"
#include "game/state/data.h"
#include "game/state/item_config.h"
#include "game/state/makeup_config.h"
#include "game/state/state_fixture.h"

#include <set>

namespace game {
namespace {

class WardrobeTest : public test::StateTest {};

ItemData Item(ItemType type, int number, BuyType buy) {
    ItemData i;
    i.itemType = type;
    i.numberID = number;
    i.buyType = buy;
    return i;
}

// The price stays 0 unless a test is about affording the piece or needs to tell two equal entries
// apart.
MakeupData Makeup(MakeupType type, int id, BuyType buy, int money = 0) {
    MakeupData m;
    m.type = type;
    m.id = id;
    m.buyType = buy;
    m.money = money;
    return m;
}

// The buy type keeps the struct's own default, which the accessory catalog grants at start.
AccessoryData Accessory(AccessoryType type, int id) {
    AccessoryData a;
    a.type = type;
    a.id = id;
    return a;
}

TEST_F(WardrobeTest, AnIdentityIsTheKindsNameAndTheNumber) {
    // The identity is also the tail of the save keys, as in UNLOCK_ITEM_Top_3, so a change to its
    // form or to an enumerator's name would lose what players own.
    EXPECT_EQ(Item(ItemType::Top, 3, BuyType::Default).Identity(), "Top_3");
    EXPECT_EQ(Makeup(MakeupType::EyeShadow, 27, BuyType::Default).Identity(), "EyeShadow_27");
    EXPECT_EQ(Accessory(AccessoryType::Choker, 2).Identity(), "Choker_2");
}

TEST_F(WardrobeTest, OwningAndWearingLiveInTheSaveUnderTheIdentity) {
    const ItemData top = Item(ItemType::Top, 3, BuyType::BuyMoney);
    // The setters work on a const piece because they write to the save and not to the struct.
    top.SetIsUnlocked(true);
    top.SetIsEquipped(true);
    // Closing and reopening the store shows that both writes reach the saved profile and are not
    // just held in memory.
    Reopen();
    EXPECT_TRUE(top.IsUnlocked());
    EXPECT_EQ(engine::Preferences::GetInt("UNLOCK_ITEM_Top_3"), 1);
    // Wearing is one number per slot: a piece is worn when the slot's saved number equals its own,
    // so a slot holds a single piece.
    EXPECT_EQ(Data::CurrentWomenTopId(), 3);
    EXPECT_TRUE(top.IsEquipped());
    Item(ItemType::Top, 5, BuyType::BuyMoney).SetIsEquipped(false); // equipping is one-way: any write wears it
    // The call above stored 5 in the top slot although it passed false, so top 3 no longer
    // matches.
    EXPECT_FALSE(top.IsEquipped());

    const MakeupData lips = Makeup(MakeupType::Lips, 21, BuyType::BuyMoney);
    lips.SetIsEquipped(true);
    EXPECT_EQ(Data::CurrentWomenLipId(), 21);
    Accessory(AccessoryType::Wing, 2).SetIsEquipped(true);
    EXPECT_EQ(Data::CurrentWomenWingId(), 2);
    // Wing and choker have separate slots, so wearing a wing leaves the choker at 0.
    EXPECT_EQ(Data::CurrentWomenChokerId(), 0);
}

TEST_F(WardrobeTest, AKindOutsideItsListIsNeverWorn) {
    // The value 9 has no slot of its own. The number 1 is chosen with care: it equals the saved
    // pin id, so a fall through to the pin slot would wrongly answer that the piece is worn.
    const ItemData odd = Item(static_cast<ItemType>(9), 1, BuyType::Default);
    odd.SetIsEquipped(true);
    EXPECT_FALSE(odd.IsEquipped());
    EXPECT_EQ(Data::CurrentPinId(), 1);
}

TEST_F(WardrobeTest, OwningRaisesItsThreeEventsEveryTimeAndDisowningNone) {
    test::Recorder recorder;
    recorder.Listen(Observer::AchievePin, "AchievePin");
    recorder.Listen(Observer::AchieveOutfit, "AchieveOutfit");
    recorder.Listen(Observer::UnlockItemDone, "UnlockItemDone");
    recorder.Listen(Observer::UnlockItemDoneParams, "Params");
    // No hair is unlocked in this test; the subscription is there to catch a cheek that would be
    // announced as hair.
    recorder.Listen(Observer::AchieveHair, "AchieveHair");
    recorder.Listen(Observer::AchieveMakeup, "AchieveMakeup");
    recorder.Listen(Observer::UnlockMakeupDone, "UnlockMakeupDone");
    recorder.Listen(Observer::UnlockMakeupDoneParams, "MakeupParams");
    recorder.Listen(Observer::AchieveAccessory, "AchieveAccessory");
    recorder.Listen(Observer::UnlockAccessoryDone, "UnlockAccessoryDone");
    recorder.Listen(Observer::UnlockAccessoryDoneParams, "AccessoryParams");

    const ItemData pin = Item(ItemType::Pin, 2, BuyType::BuyRandom);
    pin.SetIsUnlocked(true);
    // Unlocking an owned piece announces it again, so a listener that counts or rewards must allow
    // for repeats.
    pin.SetIsUnlocked(true);
    pin.SetIsUnlocked(false);
    Item(ItemType::Shoe, 4, BuyType::BuyRandom).SetIsUnlocked(true);
    Makeup(MakeupType::Cheek, 15, BuyType::BuyMoney).SetIsUnlocked(true);
    Accessory(AccessoryType::Wing, 1).SetIsUnlocked(true);
    // Five unlocks give three lines each, and the disowning adds none. The order is fixed: first
    // the event of the group (pin, outfit, makeup or accessory), then the plain one, then the one
    // that carries the piece, written down as its identity.
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"AchievePin", "UnlockItemDone", "Params Pin_2",               //
                                        "AchievePin", "UnlockItemDone", "Params Pin_2",               //
                                        "AchieveOutfit", "UnlockItemDone", "Params Shoe_4",           //
                                        "AchieveMakeup", "UnlockMakeupDone", "MakeupParams Cheek_15", //
                                        "AchieveAccessory", "UnlockAccessoryDone", "AccessoryParams Wing_1"}));
    EXPECT_FALSE(pin.IsUnlocked());
}

TEST_F(WardrobeTest, TheFourthHairPieceOwnsTheHairWhileOtherMakeupHasNoPieces) {
    test::Recorder recorder;
    recorder.Listen(Observer::AchieveHair, "AchieveHair");
    recorder.Listen(Observer::UnlockMakeupDone, "UnlockMakeupDone");
    recorder.Listen(Observer::UnlockMakeupDoneParams, "Params");
    const MakeupData hair = Makeup(MakeupType::Hair, 4, BuyType::Collect);
    // Three pieces are stored without unlocking. The fourth unlocks the hair through the usual
    // path, so the three events come once, and the count stays at 4 and is not reset.
    hair.SetNumberPart(3);
    EXPECT_FALSE(hair.IsUnlocked());
    hair.SetNumberPart(4);
    EXPECT_TRUE(hair.IsUnlocked());
    EXPECT_EQ(hair.NumberPart(), 4);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"AchieveHair", "UnlockMakeupDone", "Params Hair_4"}));

    const MakeupData lips = Makeup(MakeupType::Lips, 20, BuyType::Challenge);
    // For makeup other than hair the write is dropped: the count reads 0, nothing is unlocked and
    // no key is created in the save.
    lips.SetNumberPart(4);
    EXPECT_EQ(lips.NumberPart(), 0);
    EXPECT_FALSE(lips.IsUnlocked());
    EXPECT_FALSE(engine::Preferences::HasKey("MAKE_UP_PART_NUMBER_Lips_20"));
}

TEST_F(WardrobeTest, MakeupOfAnEndedEventIsMarkedByIdAloneButOutfitsByKindAndNumber) {
    Makeup(MakeupType::Cheek, 2, BuyType::LimitedEvent).SetIsItemOfEndedLimitedEvent(true);
    // The makeup key holds only the id, so marking cheek 2 marks lips 2 as well. Ids must
    // therefore not repeat across makeup kinds where this mark matters.
    EXPECT_TRUE(Makeup(MakeupType::Lips, 2, BuyType::LimitedEvent).IsItemOfEndedLimitedEvent());
    Item(ItemType::Top, 2, BuyType::LimitedEvent).SetIsItemOfEndedLimitedEvent(true);
    // The outfit key names the kind too, so the mark on top 2 does not reach bottom 2.
    EXPECT_FALSE(Item(ItemType::Bottom, 2, BuyType::LimitedEvent).IsItemOfEndedLimitedEvent());
    EXPECT_TRUE(engine::Preferences::HasKey("is_outfit_Top_item_with_id_2_from_an_ended_event"));
    EXPECT_TRUE(engine::Preferences::HasKey("is_makeup_item_with_id_2_from_an_ended_event"));
}

TEST_F(WardrobeTest, TheShopsRandomPanelOffersOnlyLockedPiecesSoldAtRandomOrLeftFromAnEvent) {
    ItemConfig catalog;
    catalog.itemData = {Item(ItemType::Top, 1, BuyType::BuyMoney)};
    EXPECT_EQ(catalog.GetRandomTopShop(), nullptr);
    // The mark alone turns a piece sold for money into a candidate; its buy type stays BuyMoney.
    catalog.itemData[0].SetIsItemOfEndedLimitedEvent(true);
    EXPECT_EQ(catalog.GetRandomTopShop(), &catalog.itemData[0]);
    // Owning outweighs the mark, and with no candidate left the panel gets null.
    catalog.itemData[0].SetIsUnlocked(true);
    EXPECT_EQ(catalog.GetRandomTopShop(), nullptr);
}

TEST_F(WardrobeTest, PicksDrawEveryCandidateAndNothingElse) {
    ItemConfig catalog;
    // Each piece tests one condition: Top_0 and Top_5 have the wrong buy type, Top_4 is about to
    // be owned, and Top_1, Shoe_2 and Pin_3 remain. Shoe and pin may be gifts but must not show up
    // among the tops.
    catalog.itemData = {Item(ItemType::Top, 0, BuyType::Default),    Item(ItemType::Top, 1, BuyType::BuyRandom),
                        Item(ItemType::Shoe, 2, BuyType::BuyRandom), Item(ItemType::Pin, 3, BuyType::BuyRandom),
                        Item(ItemType::Top, 4, BuyType::BuyRandom),  Item(ItemType::Top, 5, BuyType::WatchAds)};
    catalog.itemData[4].SetIsUnlocked(true);
    std::set<std::string> gifts, tops;
    // Both results can be dereferenced unchecked because Top_1 stays locked through the loop. With
    // three candidates drawn evenly, the chance that 200 draws miss a given one is (2/3)^200,
    // which is practically nil.
    for (int draw = 0; draw < 200; ++draw) {
        gifts.insert(catalog.GetItemDataGift()->Identity());
        tops.insert(catalog.GetRandomTopShop()->Identity());
    }
    EXPECT_EQ(gifts, (std::set<std::string>{"Top_1", "Shoe_2", "Pin_3"}));
    EXPECT_EQ(tops, (std::set<std::string>{"Top_1"}));
}

TEST_F(WardrobeTest, TheHairGiftSkipsUnendedEventHairAndMostOftenGivesTheFirstLockedHair) {
    MakeupConfig catalog;
    // The hair belongs to an event not marked as ended, so a catalog with nothing else has no gift
    // to give.
    catalog.makeUpData = {Makeup(MakeupType::Hair, 1, BuyType::LimitedEvent)};
    EXPECT_EQ(catalog.GetHairGift(), nullptr);
    catalog.makeUpData = {Makeup(MakeupType::Hair, 1, BuyType::LimitedEvent),
                          Makeup(MakeupType::Hair, 2, BuyType::Collect), Makeup(MakeupType::Hair, 3, BuyType::Collect),
                          Makeup(MakeupType::Lips, 4, BuyType::Collect)};
    int first = 0;
    constexpr int kDraws = 400;
    for (int draw = 0; draw < kDraws; ++draw) {
        const MakeupData* gift = catalog.GetHairGift();
        ASSERT_NE(gift, nullptr);
        // Hair 1 is held back by its event and lips 4 is no hair, so only 2 and 3 may come up.
        ASSERT_TRUE(gift->id == 2 || gift->id == 3);
        first += gift->id == 2 ? 1 : 0;
    }
    // Three draws in four give the first, and half of the fourth too: 7/8 of the draws.
    EXPECT_NEAR(static_cast<double>(first) / kDraws, 0.875, 0.05);
}

TEST_F(WardrobeTest, TheEyeGiftIsTheFirstLockedEyeUntilItIsOwned) {
    MakeupConfig catalog;
    catalog.makeUpData = {Makeup(MakeupType::Lips, 20, BuyType::BuyMoney), Makeup(MakeupType::Eye, 2, BuyType::Gacha),
                          Makeup(MakeupType::Eye, 3, BuyType::BuyMoney)};
    // Asking twice gives the same eye, since this gift is not drawn at random and asking does not
    // use it up. The buy type plays no part: a Gacha eye comes first, then one sold for money.
    EXPECT_EQ(catalog.GetEyeGift(), &catalog.makeUpData[1]);
    EXPECT_EQ(catalog.GetEyeGift(), &catalog.makeUpData[1]);
    catalog.makeUpData[1].SetIsUnlocked(true);
    EXPECT_EQ(catalog.GetEyeGift(), &catalog.makeUpData[2]);
    catalog.makeUpData[2].SetIsUnlocked(true);
    EXPECT_EQ(catalog.GetEyeGift(), nullptr);
}

TEST_F(WardrobeTest, TheMakeupNoticeShowsWhenLockedMakeupForSaleIsAffordable) {
    MakeupConfig catalog;
    catalog.makeUpData = {Makeup(MakeupType::Cheek, 14, BuyType::WatchAds, 10),
                          Makeup(MakeupType::Cheek, 15, BuyType::BuyMoney, 800)};
    // The balance of 799 would cover the cheek priced 10, but that one is unlocked by ads and does
    // not count. At 800 the other is affordable, so the price itself is enough.
    Data::SetCurrencyTotal(799);
    EXPECT_FALSE(catalog.IsShowNotify());
    Data::SetCurrencyTotal(800);
    EXPECT_TRUE(catalog.IsShowNotify());
    catalog.makeUpData[1].SetIsUnlocked(true);
    EXPECT_FALSE(catalog.IsShowNotify());
}

TEST_F(WardrobeTest, EachStartOwnsOneMoreDefaultPinAndEveryDefaultMakeupAndAccessory) {
    ItemConfig items;
    items.itemData = {Item(ItemType::Top, 0, BuyType::Default), Item(ItemType::Pin, 1, BuyType::Default),
                      Item(ItemType::Pin, 2, BuyType::Default)};
    MakeupConfig makeup;
    makeup.makeUpData = {Makeup(MakeupType::Hair, 0, BuyType::Default), Makeup(MakeupType::Lips, 0, BuyType::Default),
                         Makeup(MakeupType::Lips, 20, BuyType::BuyMoney)};
    AccessoryConfig accessories;
    accessories.accessoryData = {Accessory(AccessoryType::Wing, 1), Accessory(AccessoryType::Wing, 2)};
    accessories.accessoryData[1].buyType = BuyType::Collect;

    // One call grants a single default pin, the first still locked, while the makeup and accessory
    // catalogs grant all their defaults at once.
    items.Initialize();
    makeup.Initialize();
    accessories.Initialize();
    EXPECT_TRUE(items.itemData[1].IsUnlocked());
    EXPECT_FALSE(items.itemData[2].IsUnlocked());
    EXPECT_FALSE(items.itemData[0].IsUnlocked()); // only pins are granted at start
    // Hair is counted apart from other makeup, so hair 0 and lips 0 give one each.
    EXPECT_EQ(makeup.GetNumberAchieveHair(), 1);
    EXPECT_EQ(makeup.GetNumberAchieveMakeup(), 1);
    EXPECT_EQ(accessories.GetNumberAchieveAccessory(), 1);
    // The second start finds pin 1 owned and moves on to pin 2. The default top is still not
    // granted, so the outfit count stays 0.
    items.Initialize();
    EXPECT_EQ(items.GetNumberAchievePin(), 2);
    EXPECT_EQ(items.GetNumberAchieveOutfit(), 0);
}

TEST_F(WardrobeTest, TheDebugUnlockOwnsWhatCanBeBoughtOrDrawn) {
    ItemConfig items;
    items.itemData = {Item(ItemType::Top, 1, BuyType::BuyRandom), Item(ItemType::Top, 2, BuyType::WatchAds),
                      Item(ItemType::Top, 3, BuyType::BuyMoney), Item(ItemType::Top, 4, BuyType::Task)};
    items.UnlockAllSkins();
    // The pieces sold at random, for ads and for money are owned; the one earned by a task stays
    // locked.
    EXPECT_EQ(items.GetNumberAchieveOutfit(), 3);
    EXPECT_FALSE(items.itemData[3].IsUnlocked());
}

TEST_F(WardrobeTest, LookUpsAnswerTheFirstMatchInListOrder) {
    MakeupConfig makeup;
    // Two entries share the identity Eye_2 and differ only in price, which tells which of them a
    // lookup returned. The list query keeps both.
    makeup.makeUpData = {Makeup(MakeupType::Eye, 2, BuyType::Gacha, 1), Makeup(MakeupType::Eye, 2, BuyType::Gacha, 2),
                         Makeup(MakeupType::Lips, 20, BuyType::BuyMoney)};
    EXPECT_EQ(makeup.GetMakeupData("Eye_2")->money, 1);
    EXPECT_EQ(makeup.GetMakeupData(MakeupType::Eye, 2)->money, 1);
    EXPECT_EQ(makeup.GetMakeupData("Eye_9"), nullptr);
    EXPECT_EQ(makeup.GetListMakeupData(MakeupType::Eye).size(), 2u);
    AccessoryConfig accessories;
    accessories.accessoryData = {Accessory(AccessoryType::Choker, 1)};
    EXPECT_EQ(accessories.GetAccessoryData("Choker_1"), &accessories.accessoryData[0]);
    // Kind and number must both match: choker 1 does not answer for wing 1, nor shoe 4 for top 4.
    EXPECT_EQ(accessories.GetAccessoryData(AccessoryType::Wing, 1), nullptr);
    ItemConfig items;
    items.itemData = {Item(ItemType::Shoe, 4, BuyType::BuyRandom)};
    ItemIdentity shoe;
    shoe.itemType = ItemType::Shoe;
    shoe.numberID = 4;
    EXPECT_EQ(items.GetItemData(shoe), &items.itemData[0]);
    EXPECT_EQ(items.GetItemData(ItemType::Top, 4), nullptr);
}

} // namespace
} // namespace game
