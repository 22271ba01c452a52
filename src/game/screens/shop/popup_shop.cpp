/*
 * Runs the outfit and pin shop: a grid of pieces, panels with drawn offers, and the buttons that
 * switch page and tab. Page and tab clicks store the choice in PopupShop and call Setup, which
 * loads the list, draws new offers and refreshes buttons, panels and grid. Purchases share helpers
 * and one order: pay or watch an ad, mark the piece owned and worn, then rebuild. Setup also runs
 * on MoneyChangedDone while the shop is enabled, so paying can replace the very cell being
 * handled; the purchase handlers therefore work from the item and a copied shop handle.
 */
#include "game/screens/shop/popup_shop.h"

#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/screens/events/popup_limited_event.h"
#include "game/screens/home/home_screens.h"
#include "game/screens/in_game/popup_in_game.h"
#include "game/screens/rewards/popup_get_skin.h"
#include "game/screens/screen_actions.h"
#include "game/screens/shop/shop_lists.h"
#include "game/screens/tasks/popup_task.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/item_config.h"
#include "game/state/observer.h"

#include <string>

namespace game {

ENGINE_ENUM(ShopPage, Skin, Pin)

namespace {

/// The analytics names of a purchase in this shop.
constexpr const char* kSource = "shop_outfit_pin";

// Only the kind decides the id, so a panel offer and a fixed-price cell of the same kind are
// reported alike. A value outside the four kinds gives an empty id.
std::string SourceId(ItemType type) {
    switch (type) {
    case ItemType::Pin:
        return "spend_buy_random_pin";
    case ItemType::Top:
        return "spend_buy_random_top";
    case ItemType::Bottom:
        return "spend_buy_random_bottom";
    case ItemType::Shoe:
        return "spend_buy_random_shoes";
    }
    return {};
}

std::string SkinType(const ItemData& item) { return std::string(engine::EnumName(item.itemType)); }

// Returns a reference, so there has to be an event for any input: shoes leave the switch and share
// the final return with values outside the enum.
engine::Event<int>& PreviewEvent(ItemType type) {
    switch (type) {
    case ItemType::Pin:
        return Observer::PreviewPinSkin;
    case ItemType::Top:
        return Observer::PreviewTopSkin;
    case ItemType::Bottom:
        return Observer::PreviewBottomSkin;
    case ItemType::Shoe:
        break;
    }
    return Observer::PreviewShoesSkin;
}

/// What she wore from the start is hers, though the save never marks it owned: she can always put it on again.
bool Owned(const ItemData& item) { return item.IsUnlocked() || item.buyType == BuyType::Default; }

void ShowPrice(const engine::Handle<engine::Text>& label, int price) {
    if (engine::Text* text = label.Get()) text->text = std::to_string(price);
}

/// Pays for a piece with coins; the balance change rebuilds an open shop, so nothing here may rely on a cell.
void PayCoins(const ItemData& item, int price) {
    FirebaseController::EarnSkin(SkinType(item), kSource, item.Identity());
    // Read once, before anything changes, and used for both the report and the subtraction. With
    // 1000 coins and a price of 300, the event carries 300 and 1000, and 700 is stored.
    const int balance = Data::CurrencyTotal();
    FirebaseController::OnPayMoney("story", Data::CurrentLevel(), "coin", price, balance, "shop", "purchase");
    PlayClickSound();
    Observer::PurchaseSucceed.Raise();
    // This is the step that can rebuild the shop. The price was passed by value and the item
    // belongs to no cell, so the line after it can still use both.
    Data::SetCurrencyTotal(balance - price);
    FirebaseController::OnPayMoney2(kSource, SourceId(item.itemType), "coin", std::to_string(price));
}

// Marks the piece only; it does not redraw, so callers follow it with Rebuild.
void Own(const ItemData& item) {
    item.SetIsUnlocked(true);
    item.SetIsEquipped(true);
}

// Shows the reward screen for a piece that is already owned. Callers run Own first, so when the
// popup cannot be found only the presentation is lost, not the piece.
void Present(const ItemData& item) {
    auto* popups = PopupController::Instance();
    PopupGetSkin* reward = popups ? popups->Get<PopupGetSkin>() : nullptr;
    if (!reward) return;
    reward->Setup(&item);
    reward->Show();
}

// Goes through the handle because the shop may have gone since the click, above all after an ad;
// then there is nothing to redraw.
void Rebuild(const engine::Handle<PopupShop>& shop) {
    if (PopupShop* s = shop.Get()) s->Setup();
}

// Names the placement for the paid-ad event. Callers do this before ShowRewardAds, so the name is
// in place when the ad starts.
void AnnounceVideo(const char* placement) {
    if (auto* ads = AdsController::Instance()) ads->SetDataForOnAdPaidEvent(placement, "Story");
}

} // namespace

void ButtonChangeState::Describe(engine::Type<ButtonChangeState>& type) {
    type.Field("enable", &ButtonChangeState::enable).Field("disable", &ButtonChangeState::disable);
}
ENGINE_TYPE(ButtonChangeState, engine::Component)

void ButtonChangeState::SetupState(bool isActive) const {
    // The two objects are opposites: one call shows one and hides the other, so a button cannot be
    // left with both or neither if both are assigned.
    SetActive(enable, isActive);
    SetActive(disable, !isActive);
}

void ButtonChangePage::Describe(engine::Type<ButtonChangePage>& type) {
    type.Field("shopPage", &ButtonChangePage::shopPage).Method("OnClick", &ButtonChangePage::OnClick);
}
ENGINE_TYPE(ButtonChangePage, ButtonChangeState)

void ButtonChangePage::Start() {
    // The shop is looked up once, here. If no controller or shop is found, the handle stays empty
    // and clicks do nothing.
    if (auto* popups = PopupController::Instance()) popupShop = popups->Get<PopupShop>();
}

void ButtonChangePage::OnClick() {
    if (PopupShop* shop = popupShop.Get()) shop->OnClickChangePage(shopPage);
}

void ButtonChangeTab::Describe(engine::Type<ButtonChangeTab>& type) {
    type.Field("shopSkinTab", &ButtonChangeTab::shopSkinTab).Method("OnClick", &ButtonChangeTab::OnClick);
}
ENGINE_TYPE(ButtonChangeTab, ButtonChangeState)

void ButtonChangeTab::Start() {
    if (auto* popups = PopupController::Instance()) popupShop = popups->Get<PopupShop>();
}

void ButtonChangeTab::OnClick() {
    if (PopupShop* shop = popupShop.Get()) shop->OnClickChangeTab(shopSkinTab);
}

ENGINE_TYPE(RowItem, engine::Component)

void ShopPanelItem::Describe(engine::Type<ShopPanelItem>& type) {
    type.Field("panelType", &ShopPanelItem::panelType)
        .Field("enabledBuyGo", &ShopPanelItem::enabledBuyGo)
        .Field("disabledBuyGo", &ShopPanelItem::disabledBuyGo)
        .Field("enabledPriceText", &ShopPanelItem::enabledPriceText)
        .Field("disabledPriceText", &ShopPanelItem::disabledPriceText)
        .Method("OnClickBuy", &ShopPanelItem::OnClickBuy)
        .Method("OnClickWatchAds", &ShopPanelItem::OnClickWatchAds);
}
ENGINE_TYPE(ShopPanelItem, engine::Component)

void ShopPanelItem::Setup(PopupShop* popup, const ItemData* data, int price) {
    // The shop handle is kept from the first call, while the offer and price below are replaced on
    // each one, since a panel is reused across rebuilds rather than made anew.
    if (!popupShop) popupShop = popup;
    itemData = data;
    _buyPrice = price;
    // PopupShop::Setup has just switched the panel on; with no offer to show, this hides it again.
    object().SetActive(data != nullptr);
    // Having exactly the price is enough: at a price of 400, a balance of 400 shows the enabled
    // button and 399 the disabled one. Both labels get the price, as only one of them is visible.
    const bool affordable = Data::CurrencyTotal() >= price;
    SetActive(enabledBuyGo, affordable);
    SetActive(disabledBuyGo, !affordable);
    ShowPrice(enabledPriceText, price);
    ShowPrice(disabledPriceText, price);
}

void ShopPanelItem::OnClickBuy() {
    if (!itemData) return;
    // The payment rebuilds the screen, which draws new offers for this panel too: keep the one pressed.
    const ItemData& item = *itemData;
    const engine::Handle<PopupShop> shop = popupShop;
    // _buyPrice is copied into the call, so a rebuild during the payment cannot alter the amount
    // charged.
    PayCoins(item, _buyPrice);
    Own(item);
    Present(item);
    // A rebuild set off by the payment ran before Own, when the piece still counted as locked.
    // This one draws it as owned and worn.
    Rebuild(shop);
}

void ShopPanelItem::OnClickWatchAds() {
    auto* ads = AdsController::Instance();
    if (!itemData || !ads) return;
    AnnounceVideo("shop_panel_item");
    const ItemData* item = itemData;
    const engine::Handle<PopupShop> shop = popupShop;
    // The panel may be given another offer while the ad plays, so the callback holds the item that
    // was on it at the click and does not read itemData again. Nothing is granted until the
    // callback runs.
    ads->ShowRewardAds([item, shop] {
        FirebaseController::EarnSkin(SkinType(*item), "gift_task", item->Identity());
        PlayClickSound();
        Observer::PurchaseSucceed.Raise();
        Own(*item);
        Present(*item);
        Rebuild(shop);
    });
}

void SkinShopItem::Describe(engine::Type<SkinShopItem>& type) {
    type.Field("icon", &SkinShopItem::icon)
        .Field("selected", &SkinShopItem::selected)
        .Field("lockIcon", &SkinShopItem::lockIcon)
        .Field("btnBuy", &SkinShopItem::btnBuy)
        .Field("disableBuy", &SkinShopItem::disableBuy)
        .Field("btnWatchAds", &SkinShopItem::btnWatchAds)
        .Field("btnDailyReward", &SkinShopItem::btnDailyReward)
        .Field("btnTask", &SkinShopItem::btnTask)
        .Field("btnLimitedEvent", &SkinShopItem::btnLimitedEvent)
        .Field("priceTextBuy", &SkinShopItem::priceTextBuy)
        .Field("priceTextDisable", &SkinShopItem::priceTextDisable)
        .Method("OnClickSelect", &SkinShopItem::OnClickSelect)
        .Method("OnClickBuy", &SkinShopItem::OnClickBuy)
        .Method("OnClickWatchAds", &SkinShopItem::OnClickWatchAds)
        .Method("OnClickDaily", &SkinShopItem::OnClickDaily)
        .Method("OnClickTask", &SkinShopItem::OnClickTask)
        .Method("OnClickLimitedEvent", &SkinShopItem::OnClickLimitedEvent);
}
ENGINE_TYPE(SkinShopItem, engine::Component)

void SkinShopItem::SetupDefault() const {
    // Hides each part that depends on the item's state, so Setup only has to switch on what
    // applies and no leftover from the template shows.
    for (const auto* part :
         {&lockIcon, &selected, &btnBuy, &disableBuy, &btnWatchAds, &btnDailyReward, &btnTask, &btnLimitedEvent})
        SetActive(*part, false);
}

void SkinShopItem::Setup(PopupShop* popup, const ItemData* data) {
    popupShop = popup;
    itemData = data;
    SetupDefault();
    // The parts are already hidden by now, so a cell without data stays bare.
    if (!data) return;
    ShowIcon(icon, data->shopIcon);
    SetActive(selected, data->IsEquipped());
    // An owned piece needs neither lock nor price, so the cell is finished once icon and worn mark
    // are set.
    if (Owned(*data)) return;
    switch (data->buyType) {
    case BuyType::BuyMoney: {
        const bool affordable = Data::CurrencyTotal() >= data->coin;
        // One button of the pair is switched on and only its label is written; the other stays
        // hidden from SetupDefault.
        SetActive(affordable ? btnBuy : disableBuy, true);
        ShowPrice(affordable ? priceTextBuy : priceTextDisable, data->coin);
        break;
    }
    case BuyType::DailyReward:
        SetActive(btnDailyReward, true);
        break;
    case BuyType::WatchAds:
        SetActive(btnWatchAds, true);
        break;
    case BuyType::Task:
        SetActive(btnTask, true);
        break;
    case BuyType::LimitedEvent:
        // While the event runs, the button leads to it; once it has ended the piece cannot be
        // earned there, so a plain lock is shown.
        SetActive(data->IsItemOfEndedLimitedEvent() ? lockIcon : btnLimitedEvent, true);
        break;
    // These pieces have no buy button in the grid, just the lock.
    case BuyType::BuyRandom:
        SetActive(lockIcon, true);
        break;
    // Other ways of getting a piece show no button and no lock, just the icon.
    default:
        break;
    }
}

void SkinShopItem::OnClickSelect() {
    if (!itemData) return;
    if (Owned(*itemData)) {
        // Copied first, because the rebuild clears the grid that holds this cell.
        const engine::Handle<PopupShop> shop = popupShop;
        itemData->SetIsEquipped(true);
        // The worn mark is drawn only in Setup, so the grid is rebuilt to move it from the old
        // piece to this one.
        Rebuild(shop);
        return;
    }
    // A locked piece is only previewed: the event carries its number, and no owned or worn mark
    // changes.
    PreviewEvent(itemData->itemType).Raise(itemData->numberID);
}

void SkinShopItem::OnClickBuy() {
    if (!itemData) return;
    // This cell is destroyed by the rebuild inside the payment; what follows uses copies.
    const ItemData& item = *itemData;
    const engine::Handle<PopupShop> shop = popupShop;
    PayCoins(item, item.coin);
    Own(item);
    // Needed although the payment may have rebuilt the grid already: that happened before Own, so
    // the piece would still be drawn with its price.
    Rebuild(shop);
}

void SkinShopItem::OnClickWatchAds() {
    auto* ads = AdsController::Instance();
    if (!itemData || !ads) return;
    PlayClickSound();
    AnnounceVideo("skin_shop_item");
    const ItemData* item = itemData;
    const engine::Handle<PopupShop> shop = popupShop;
    // The cell may be destroyed while the ad plays, so the callback captures the item and the shop
    // handle, not this.
    ads->ShowRewardAds([item, shop] {
        FirebaseController::OnAdsComplete("reward_shop_outfit_get_ads");
        FirebaseController::EarnSkin(SkinType(*item), kSource, item->Identity());
        Observer::PurchaseSucceed.Raise();
        Own(*item);
        Rebuild(shop);
    });
}

void SkinShopItem::OnClickDaily() {
    PlayClickSound();
    if (auto* popups = PopupController::Instance()) popups->Show<PopupDailyReward>();
}

// Below the tasks' level the quest button does nothing, not even a click.
void SkinShopItem::OnClickTask() {
    // The unlock level itself is enough: with the limit at 5, a player on level 4 gets no response
    // and one on level 5 opens the tasks.
    if (Data::CurrentLevel() < LevelController::Game().levelUnlockTask) return;
    PlayClickSound();
    if (auto* popups = PopupController::Instance()) popups->Show<PopupTask>();
}

void SkinShopItem::OnClickLimitedEvent() {
    PlayClickSound();
    // Raised before the popup is looked up and shown, so its listeners run first, and they run
    // even if the popup is not found.
    popupLimitedEventTransitionEvent.Raise();
    auto* popups = PopupController::Instance();
    if (PopupLimitedEvent* event = popups ? popups->Get<PopupLimitedEvent>() : nullptr) event->Show();
}

void PopupShop::Describe(engine::Type<PopupShop>& type) {
    type.Field("model", &PopupShop::model)
        .Field("buttonStatePin", &PopupShop::buttonStatePin)
        .Field("buttonStateSkin", &PopupShop::buttonStateSkin)
        .Field("tabs", &PopupShop::tabs)
        .Field("buttonTabSkinTop", &PopupShop::buttonTabSkinTop)
        .Field("buttonTabSkinBottom", &PopupShop::buttonTabSkinBottom)
        .Field("buttonTabSkinShoes", &PopupShop::buttonTabSkinShoes)
        .Field("contentTransform", &PopupShop::contentTransform)
        .Field("rowItemPrefab", &PopupShop::rowItemPrefab)
        .Field("skinShopItemPrefab", &PopupShop::skinShopItemPrefab)
        .Field("modelMainShop", &PopupShop::modelMainShop)
        .Field("modelPinShop", &PopupShop::modelPinShop)
        .Field("shopPanelItems", &PopupShop::shopPanelItems)
        .Method("OnClickBack", &PopupShop::OnClickBack);
}
ENGINE_TYPE(PopupShop, Popup)

const ItemData* PopupShop::RandomOffer(ItemType type) const {
    // Hands back the offer stored by the last Setup and draws nothing itself, so repeated calls
    // between rebuilds agree. The result can be null, which the panel treats as having no offer.
    switch (type) {
    case ItemType::Pin:
        return _pinRandom;
    case ItemType::Top:
        return _topRandom;
    case ItemType::Bottom:
        return _bottomRandom;
    case ItemType::Shoe:
        return _shoesRandom;
    }
    return nullptr;
}

void PopupShop::Setup() {
    ResetRotation(model);
    // Both configs are fetched once and kept. A missing one is tried again on the next Setup, and
    // until then the lists, panels and grid are left as they were.
    if (!itemConfig) itemConfig = ConfigController::ItemConfig();
    if (!gameConfig) gameConfig = ConfigController::Game();
    if (!itemConfig || !gameConfig) return;

    const bool pinPage = currentShopPage == ShopPage::Pin;
    // On the pin page the list is chosen by the page, not by the tab.
    _listItemData = itemConfig->GetListItem(pinPage ? ItemType::Pin : currentShopSkinTab);
    // Offers are drawn anew on each Setup, including one caused by a balance change. A click must
    // therefore hold on to its item before paying.
    _topRandom = itemConfig->GetRandomTopShop();
    _bottomRandom = itemConfig->GetRandomBottomShop();
    _shoesRandom = itemConfig->GetRandomShoesShop();
    _pinRandom = itemConfig->GetRandomPinShop();

    if (auto* b = buttonStatePin.Get()) b->SetupState(pinPage);
    if (auto* b = buttonStateSkin.Get()) b->SetupState(!pinPage);
    if (auto* b = buttonTabSkinTop.Get()) b->SetupState(currentShopSkinTab == ItemType::Top);
    if (auto* b = buttonTabSkinBottom.Get()) b->SetupState(currentShopSkinTab == ItemType::Bottom);
    if (auto* b = buttonTabSkinShoes.Get()) b->SetupState(currentShopSkinTab == ItemType::Shoe);
    SetActive(modelMainShop, !pinPage);
    SetActive(modelPinShop, pinPage);

    for (const auto& handle : shopPanelItems) {
        ShopPanelItem* panel = handle.Get();
        if (!panel) continue;
        // Panels are matched against the tab alone, also on the pin page. This works because
        // OnClickChangePage sets the tab to Pin there, which lets the pin panels through.
        if (panel->panelType != currentShopSkinTab) {
            panel->object().SetActive(false);
            continue;
        }
        panel->object().SetActive(true);
        // All panels share one price from the game config, whichever kind they offer.
        panel->Setup(this, RandomOffer(panel->panelType), gameConfig->buyRandomSkinOutfit);
    }

    SetupGrid();
    // Raised last, so listeners find the new grid and panels in place.
    Observer::RefreshShop.Raise();
}

void PopupShop::SetupGrid() {
    engine::Transform* content = contentTransform.Get();
    const engine::Object* rowTemplate = rowItemPrefab.Get();
    const engine::Object* cellTemplate = skinShopItemPrefab.Get();
    // Checked before clearing, so a missing container or template leaves the old grid standing.
    if (!content || !rowTemplate || !cellTemplate) return;
    DestroyChildren(*content);
    engine::Transform* row = nullptr;
    for (std::size_t i = 0; i < _listItemData.size(); ++i) {
        // Index 0 satisfies this for any row length, so row is set before the first cell uses it.
        // With a row length of 3, seven pieces would start rows at indices 0, 3 and 6, the last
        // holding one cell.
        if (i % kCellsPerRow == 0) row = &engine::Instantiate(*rowTemplate, content).transform();
        engine::Object& cell = engine::Instantiate(*cellTemplate, row);
        if (auto* item = cell.GetComponent<SkinShopItem>()) item->Setup(this, _listItemData[i]);
    }
}

// Balance changes are not heard while the shop is disabled, so each showing rebuilds it from the
// current state.
void PopupShop::BeforeShow() {
    Popup::BeforeShow();
    Setup();
}

// Paired with OnDisable, so a disabled shop does no rebuilding and enabling it again does not pile
// up subscriptions.
void PopupShop::OnEnable() { Observer::MoneyChangedDone.Subscribe(this, &PopupShop::Setup); }

void PopupShop::OnDisable() { Observer::MoneyChangedDone.UnsubscribeAll(*this); }

void PopupShop::OnClickChangePage(ShopPage page) {
    PlayClickSound();
    currentShopPage = page;
    // Each page change resets the tab: the outfit page opens on tops, whatever was picked before,
    // and the pin page uses Pin, which lights none of the three outfit tabs.
    currentShopSkinTab = page == ShopPage::Skin ? ItemType::Top : ItemType::Pin;
    SetActive(tabs, page == ShopPage::Skin);
    Setup();
}

void PopupShop::OnClickChangeTab(ItemType tab) {
    PlayClickSound();
    // Stored before Setup, which picks the list, the lit tab and the panels from it.
    currentShopSkinTab = tab;
    Setup();
}

void PopupShop::OnClickBack() {
    PlayClickSound();
    GameManager* flow = GameManager::Instance();
    if (!flow) return;
    // The shop can be opened in the middle of a level. Outside one, back simply goes home; inside
    // one, the steps below bring the level back.
    if (flow->gameState != GameState::PlayingGame) {
        flow->ReturnHome();
        return;
    }
    SetActive(flow->gameplayEnvironment, true);
    if (LevelController* levels = flow->levelController.Get()) levels->ShowCurrentLevel();
    // Raised after the level is shown, so that its listeners can put on what was chosen in the
    // shop.
    Observer::CurrentWomenOutfitChanged.Raise();
    // The in-game popup is opened from HideAll's callback rather than straight after the call, so
    // that it is not hidden along with the rest.
    if (auto* popups = PopupController::Instance()) popups->HideAll([popups] { popups->Show<PopupInGame>(); });
}

} // namespace game
