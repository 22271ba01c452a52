// The shop, makeup and accessory screens on their real templates and catalogs, with the dressed woman beside them.
#include "engine/content/templates.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "game/screens/shop/popup_accessory.h"
#include "game/screens/shop/popup_makeup.h"
#include "game/screens/shop/popup_shop.h"
#include "game/state/accessory_config.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/item_config.h"
#include "game/state/makeup_config.h"
#include "game/state/state_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace game {
namespace {

// Every test starts with the config controller prefab instantiated and one frame run, then opens
// its own screen. Item and the tests reach their catalogs through ConfigController, so that prefab
// has to come before any Open.
class WardrobeScreensTest : public test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        engine::Instantiate(std::string_view("prefabs/services/config_controller.yaml"));
        Frames(1);
    }
    // Expects the Screen component on the root of the template, since the lookup result is
    // dereferenced unchecked. The instance is switched off before Show, so the screen goes from
    // hidden to shown even when its template is saved active.
    template <class Screen> Screen& Open(const char* path) {
        auto& screen = *engine::Instantiate(std::string_view(path)).GetComponent<Screen>();
        screen.object().SetActive(false);
        screen.Show();
        Frames(1);
        return screen;
    }
    static PopupShop& Shop() { return *shop; }
    // Searches the shop's present cells on every call and gives nullptr when the open tab has no
    // such piece. A returned cell is good until the next rebuild, which destroys the cells, so
    // tests look it up again after each purchase or Setup.
    static SkinShopItem* Cell(ItemType type, int number) {
        for (auto* cell : shop->contentTransform->object().GetComponentsInChildren<SkinShopItem>())
            if (cell->itemData->itemType == type && cell->itemData->numberID == number) return cell;
        return nullptr;
    }
    /// The meshes of the woman beside the screen that are shown now.
    static bool Wears(const engine::Object& screen, const std::string& mesh) {
        // Passing true takes in switched-off renderers too, so a piece she has taken off is found
        // and answers false instead of counting as missing. The first renderer with the name
        // decides.
        for (auto* r : screen.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
            if (r->object().Name() == mesh) return r->object().ActiveInHierarchy();
        // Without this failure a mistyped mesh name would return false and quietly satisfy an
        // EXPECT_FALSE.
        ADD_FAILURE() << "no mesh " << mesh;
        return false;
    }
    static const ItemData& Item(ItemType type, int number) {
        return *ConfigController::ItemConfig()->GetItemData(type, number);
    }
    // Reads the object's own switch and ignores its parents, so a control counts as shown even
    // under an inactive parent. An empty handle counts as not shown.
    static bool Shown(const engine::Handle<engine::Object>& o) { return o.Get() && o->ActiveSelf(); }

    // Static so that the static helpers can reach it. A test has to assign it from Open before it
    // calls Shop or Cell.
    static inline PopupShop* shop = nullptr;
};

TEST_F(WardrobeScreensTest, EachLockedCellShowsTheOneWayItsPieceIsGot) {
    // The same amount as the price of top 11, which puts that cell on the boundary where buying is
    // still possible and the next price is not.
    Data::SetCurrencyTotal(450);
    // Set before the shop opens, because the cells choose their controls while they are being
    // built.
    Item(ItemType::Top, 18).SetIsItemOfEndedLimitedEvent(false);
    shop = &Open<PopupShop>("screens/shop/popup_shop.yaml");
    using Part = engine::Handle<engine::Object> SkinShopItem::*;
    struct Case {
        int top;
        // A null member pointer equals none of the entries in the list of parts, so top 0 is
        // expected to show none of them.
        Part shown; // nullptr: no control at all
        const char* why;
    };
    const Case cases[] = {
        {0, nullptr, "hers from the start, and worn"},
        {11, &SkinShopItem::btnBuy, "priced exactly at the balance"},
        {12, &SkinShopItem::disableBuy, "one step above the balance"},
        {13, &SkinShopItem::btnWatchAds, "a video"},
        {15, &SkinShopItem::btnDailyReward, "the daily calendar"},
        {1, &SkinShopItem::btnTask, "a quest"},
        {18, &SkinShopItem::btnLimitedEvent, "a running event"},
        {7, &SkinShopItem::lockIcon, "only the random panel gives it"},
    };
    // Each case is checked against the whole list, so a cell that shows the right control together
    // with a second one fails as well.
    const Part all[] = {&SkinShopItem::lockIcon,       &SkinShopItem::btnBuy,         &SkinShopItem::disableBuy,
                        &SkinShopItem::btnWatchAds,    &SkinShopItem::btnDailyReward, &SkinShopItem::btnTask,
                        &SkinShopItem::btnLimitedEvent};
    for (const Case& c : cases) {
        SkinShopItem* cell = Cell(ItemType::Top, c.top);
        ASSERT_NE(cell, nullptr) << c.top;
        for (Part p : all)
            EXPECT_EQ(Shown(cell->*p), p == c.shown) << "top " << c.top << ": " << c.why;
        EXPECT_EQ(Shown(cell->selected), c.top == 0) << c.top;
    }
    EXPECT_EQ(Cell(ItemType::Top, 11)->priceTextBuy->text, "450");

    // The same piece moves from the event button to the plain lock once its event has ended. Setup
    // rebuilds the cells so that they read the new flag, and the cell is looked up afresh after
    // it.
    Item(ItemType::Top, 18).SetIsItemOfEndedLimitedEvent(true);
    Shop().Setup();
    EXPECT_TRUE(Shown(Cell(ItemType::Top, 18)->lockIcon)) << "an ended event's piece";
    EXPECT_FALSE(Shown(Cell(ItemType::Top, 18)->btnLimitedEvent));
}

TEST_F(WardrobeScreensTest, BuyingATopPaysOnceInsideItsCellsOwnDestructionAndSheWearsIt) {
    Data::SetCurrencyTotal(1000);
    shop = &Open<PopupShop>("screens/shop/popup_shop.yaml");
    ASSERT_TRUE(Wears(Shop().object(), "top_0"));
    SkinShopItem* pressed = Cell(ItemType::Top, 11);
    // Taken before the press, because the cell component must not be used afterwards. The object
    // is asked whether it was destroyed before another frame runs.
    engine::Object& pressedObject = pressed->object();

    // Paying changes the balance, and a balance change rebuilds the open shop, so the cell
    // disappears while its own click handler is still running. The handler must therefore still
    // unlock and put on the piece without relying on the cell being alive.
    pressed->OnClickBuy();
    EXPECT_TRUE(pressedObject.IsDestroyed()) << "the rebuild inside the payment destroyed the pressed cell";
    // One payment leaves 550. A second charge during the rebuild would leave 100, so this also
    // checks that the piece is paid for once.
    EXPECT_EQ(Data::CurrencyTotal(), 1000 - 450);
    EXPECT_TRUE(Item(ItemType::Top, 11).IsUnlocked());
    EXPECT_EQ(Data::CurrentWomenTopId(), 11);
    EXPECT_TRUE(Shown(Cell(ItemType::Top, 11)->selected));
    EXPECT_FALSE(Shown(Cell(ItemType::Top, 11)->btnBuy));
    // The stored outfit has changed already, but the meshes on the model are checked after a
    // frame.
    Frames(1);
    EXPECT_TRUE(Wears(Shop().object(), "top_11"));
    EXPECT_FALSE(Wears(Shop().object(), "top_0"));

    Cell(ItemType::Top, 0)->OnClickSelect();
    EXPECT_EQ(Data::CurrentWomenTopId(), 0) << "her first top is hers to put on again";
    EXPECT_EQ(Data::CurrencyTotal(), 550) << "wearing an owned piece costs nothing";
}

TEST_F(WardrobeScreensTest, APreviewShowsTheLockedPieceStoresNothingAndEndsAtTheNextRebuild) {
    // Less than top 11 costs, and top 12 costs more than that, so the piece cannot be bought here
    // and selecting it can do no more than preview it.
    Data::SetCurrencyTotal(100);
    shop = &Open<PopupShop>("screens/shop/popup_shop.yaml");
    Cell(ItemType::Top, 12)->OnClickSelect();
    Frames(1);
    EXPECT_TRUE(Wears(Shop().object(), "top_12"));
    EXPECT_EQ(Data::CurrentWomenTopId(), 0);
    EXPECT_FALSE(Item(ItemType::Top, 12).IsUnlocked());
    EXPECT_EQ(Data::CurrencyTotal(), 100);

    Data::SetCurrencyTotal(150); // any balance change rebuilds the open shop
    Frames(1);
    EXPECT_TRUE(Wears(Shop().object(), "top_0"));
    EXPECT_FALSE(Wears(Shop().object(), "top_12"));
}

TEST_F(WardrobeScreensTest, ARandomBuyGivesExactlyThePieceOnOfferAndThenOffersAnother) {
    // The price comes from the game config, so the balance covers exactly one draw. After it the
    // balance is 0, which is why the panel must then show its disabled button.
    const int price = ConfigController::Game()->buyRandomSkinOutfit;
    Data::SetCurrencyTotal(price);
    shop = &Open<PopupShop>("screens/shop/popup_shop.yaml");
    // The panel pointer is used again after the purchase and after Setup. Unlike the cells, the
    // panels stay in place and are given a new offer.
    ShopPanelItem* panel = Shop().shopPanelItems[0].Get();
    ASSERT_EQ(panel->panelType, ItemType::Top);
    ASSERT_TRUE(panel->object().ActiveSelf());
    EXPECT_TRUE(Shown(panel->enabledBuyGo)) << "priced exactly at the balance";
    // Points at the catalog entry and not at anything the panel owns, so it can still be compared
    // once the panel has moved on to its next piece.
    const ItemData* offer = panel->itemData;
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->buyType, BuyType::BuyRandom);

    panel->OnClickBuy();
    EXPECT_TRUE(offer->IsUnlocked());
    EXPECT_EQ(Data::CurrentWomenTopId(), offer->numberID);
    EXPECT_EQ(Data::CurrencyTotal(), 0);
    ASSERT_NE(panel->itemData, nullptr);
    EXPECT_NE(panel->itemData, offer) << "the next offer is another locked piece";
    EXPECT_TRUE(Shown(panel->disabledBuyGo));

    // Unlocks every top that is got by a random buy, which empties the pool the panel draws from.
    // The panel takes notice at the next Setup.
    for (const ItemData* top : ConfigController::ItemConfig()->GetListItem(ItemType::Top))
        if (top->buyType == BuyType::BuyRandom) top->SetIsUnlocked(true);
    Shop().Setup();
    EXPECT_FALSE(panel->object().ActiveSelf()) << "nothing left to draw hides the panel";
}

TEST_F(WardrobeScreensTest, PagesAndTabsListTheirPiecesThreeToARow) {
    shop = &Open<PopupShop>("screens/shop/popup_shop.yaml");
    // Each child of the content is one row and the children of a row are its cells, so thirteen
    // pieces read as 3, 3, 3, 3, 1. No frame runs between a tab change and the count, so the old
    // rows must have left the content by then.
    auto rows = [] {
        std::vector<std::size_t> cells;
        engine::Transform& content = *Shop().contentTransform;
        for (std::size_t i = 0; i < content.ChildCount(); ++i)
            cells.push_back(content.Child(i).ChildCount());
        return cells;
    };
    Shop().OnClickChangeTab(ItemType::Shoe);
    EXPECT_EQ(rows(), (std::vector<std::size_t>{3, 3, 3, 3, 1})) << "thirteen shoes";

    // Nine pins fill three rows exactly, and no empty fourth row may follow. This page has a
    // single kind of piece, so the tabs are hidden and the other model is shown.
    Shop().OnClickChangePage(ShopPage::Pin);
    EXPECT_EQ(Shop().currentShopSkinTab, ItemType::Pin);
    EXPECT_FALSE(Shop().tabs->ActiveSelf());
    EXPECT_TRUE(Shop().modelPinShop->ActiveSelf());
    EXPECT_FALSE(Shop().modelMainShop->ActiveSelf());
    EXPECT_EQ(rows(), (std::vector<std::size_t>{3, 3, 3}));

    // The last tab used on this page was shoes, so landing on tops shows that the tab is reset and
    // not remembered.
    Shop().OnClickChangePage(ShopPage::Skin);
    EXPECT_EQ(Shop().currentShopSkinTab, ItemType::Top) << "the outfit page always opens on tops";
    EXPECT_TRUE(Shop().tabs->ActiveSelf());
}

TEST_F(WardrobeScreensTest, MakeupCellsLockHairLipsAndEyesCountHairPiecesAndSellAtTheLastRebuildsPrice) {
    const MakeupConfig& catalog = *ConfigController::MakeupConfig();
    const MakeupData& hair = *catalog.GetMakeupData(MakeupType::Hair, 3);
    // Three parts of the four that the piece needs give a fill of 3 / 4 = 0.75. The number is set
    // before the screen opens so that the first build shows it.
    hair.SetNumberPart(3);
    const MakeupData& blush = *catalog.GetMakeupData(MakeupType::Cheek, 14);
    // Exactly the blush's price, so the purchase is possible and leaves 0.
    Data::SetCurrencyTotal(blush.money);
    auto& screen = Open<PopupMakeup>("screens/shop/popup_makeup.yaml");
    // Finds a cell by the address of its catalog entry. It throws when there is none, since a
    // reference cannot be null, and it searches again on each call because a purchase can replace
    // the cells.
    auto cell = [&screen](const MakeupData& m) -> MakeupItemUI& {
        for (auto* c : screen.content->object().GetComponentsInChildren<MakeupItemUI>())
            if (c->makeUpData == &m) return *c;
        throw std::runtime_error("no cell " + m.Identity());
    };
    MakeupItemUI& hairCell = cell(hair);
    EXPECT_TRUE(Shown(hairCell.disable));
    EXPECT_TRUE(Shown(hairCell.progressBar));
    EXPECT_FLOAT_EQ(hairCell.progress->fillAmount, 0.75f);
    EXPECT_EQ(hairCell.progressText->text, "3/4");

    screen.OnChangeTab(MakeupType::Cheek, "Wardrobe/Cheek");
    MakeupItemUI& blushCell = cell(blush);
    // Locked hair shows the disable overlay, while locked blush shows a price and a buy button
    // instead.
    EXPECT_FALSE(Shown(blushCell.disable)) << "locked blush wears no lock";
    EXPECT_TRUE(Shown(blushCell.btnBuy));
    EXPECT_EQ(blushCell.priceText->text, std::to_string(blush.money));

    blushCell.OnClickBuy();
    EXPECT_EQ(Data::CurrencyTotal(), 0);
    EXPECT_TRUE(blush.IsUnlocked());
    EXPECT_EQ(Data::CurrentWomenCheekId(), blush.id);
    EXPECT_TRUE(Shown(cell(blush).selected));
}

TEST_F(WardrobeScreensTest, ALockedWingIsOnlyPreviewedAndAnOwnedChokerIsWornAtATap) {
    const AccessoryConfig& catalog = *ConfigController::AccessoryConfig();
    const AccessoryData& choker = *catalog.GetAccessoryData(AccessoryType::Choker, 2);
    // Unlocked before the screen opens, so the choker's cell is already built as an owned piece
    // and a tap wears it at once.
    choker.SetIsUnlocked(true);
    auto& screen = Open<PopupAccessory>("screens/shop/popup_accessory.yaml");
    // Matches on type and id together, because an id is counted within its type: this test uses
    // both choker 2 and wing 1.
    auto cell = [&screen](AccessoryType type, int id) -> AccessoryItemUI& {
        for (auto* c : screen.content->object().GetComponentsInChildren<AccessoryItemUI>())
            if (c->accessoryData->type == type && c->accessoryData->id == id) return *c;
        throw std::runtime_error("no cell");
    };
    EXPECT_EQ(screen.currentTab, AccessoryType::Choker);
    cell(AccessoryType::Choker, 2).OnClickSelect();
    EXPECT_EQ(Data::CurrentWomenChokerId(), 2);
    EXPECT_TRUE(Shown(cell(AccessoryType::Choker, 2).selected));
    Frames(1);
    EXPECT_TRUE(Wears(screen.object(), "choker_2"));

    screen.OnChangeTab(AccessoryType::Wing, "Wardrobe/Wing");
    AccessoryItemUI& wing = cell(AccessoryType::Wing, 1);
    EXPECT_TRUE(Shown(wing.disable));
    // The same call that stored the choker leaves the wing id at 0, because this wing is locked.
    // The mesh still appears on the model, so what she shows and what is stored differ during a
    // preview.
    wing.OnClickSelect();
    Frames(1);
    EXPECT_TRUE(Wears(screen.object(), "wing_1"));
    EXPECT_EQ(Data::CurrentWomenWingId(), 0) << "a preview is never stored";
}

TEST_F(WardrobeScreensTest, HoldingTheSpinAreaTurnsHerUntilTheFingerLiftsAndShowsHerBack) {
    auto& screen = Open<PopupAccessory>("screens/shop/popup_accessory.yaml");
    auto& spin = *screen.object().GetComponentInChildren<ButtonRotateModel>();
    // The spin turns this outer transform, while the direction she faces is read from its child
    // named Model. At rest that child looks along negative z, towards the player.
    engine::Transform& model = screen.model->transform();
    const engine::Transform& body = *model.Find("Model");
    EXPECT_LT(body.Forward().z, -0.99f) << "she faces the player";

    engine::PointerEvent e;
    // The press starts the turn and the release ends it. The exit comes between them to show that
    // leaving the area does not count as a release.
    spin.OnPointerEnter(e);
    spin.OnPointerDown(e);
    spin.OnPointerExit(e); // sliding off the area keeps her turning
    // Ninety frames make half a turn, which is 2 degrees a frame.
    Frames(90);
    EXPECT_NEAR(model.LocalEulerAngles().y, 180.0f, 0.01f);
    EXPECT_GT(body.Forward().z, 0.99f) << "half a turn shows her back";
    spin.OnPointerUp(e);
    // If she were still turning, these ten frames would add 20 degrees.
    Frames(10);
    EXPECT_NEAR(model.LocalEulerAngles().y, 180.0f, 0.01f);

    screen.Hide();
    screen.Show();
    EXPECT_NEAR(model.LocalEulerAngles().y, 0.0f, 0.01f) << "showing again turns her to the player";
}

} // namespace
} // namespace game
