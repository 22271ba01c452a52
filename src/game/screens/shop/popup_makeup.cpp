/*
 * Fills the makeup screen and carries out what its cells are tapped for. Showing the screen or
 * picking a tab goes through OnChangeTab, which records the kind and calls PopupMakeup::Setup;
 * that clears the grid and makes one cell for each catalog entry of the kind. A cell draws itself
 * from its entry, and its handlers wear, preview, buy or start an ad. Wearing and claiming end in
 * another Setup, which clears away the cell that asked, so the wear, buy and ad handlers take the
 * screen handle out of the cell first.
 */
#include "game/screens/shop/popup_makeup.h"

#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/screens/screen_actions.h"
#include "game/screens/shop/shop_lists.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/makeup_config.h"
#include "game/state/observer.h"

#include <fmt/format.h>

namespace game {

namespace {

/// The face kinds whose locked entries wear a lock; blush, shadow and brows show only their price.
bool ShowsLock(MakeupType type) {
    return type == MakeupType::Hair || type == MakeupType::Lips || type == MakeupType::Eye;
}

// Leg hair has no preview event and gives null, so a caller must test the result before raising
// it.
engine::Event<int>* PreviewEvent(MakeupType type) {
    switch (type) {
    case MakeupType::Hair:
        return &Observer::PreviewHairSkin;
    case MakeupType::Cheek:
        return &Observer::PreviewCheekSkin;
    case MakeupType::Lips:
        return &Observer::PreviewLipSkin;
    case MakeupType::Eye:
        return &Observer::PreviewEyesSkin;
    case MakeupType::EyeShadow:
        return &Observer::PreviewEyeShadowSkin;
    case MakeupType::EyeBrows:
        return &Observer::PreviewEyeBrowSkin;
    case MakeupType::LegHair:
        break;
    }
    return nullptr;
}

// Rewrites only the alpha, so the image keeps its tint and its object stays active.
void SetAlpha(const engine::Handle<engine::Image>& image, bool opaque) {
    if (engine::Image* i = image.Get()) {
        engine::Color c = i->Color();
        c.a = opaque ? 1.0f : 0.0f;
        i->SetColor(c);
    }
}

void SetText(const engine::Handle<engine::Text>& label, std::string value) {
    if (engine::Text* t = label.Get()) t->text = std::move(value);
}

/// Claims a makeup entry and wears it, whether the cell that asked still exists or not.
void Claim(const MakeupData& item, const engine::Handle<PopupMakeup>& screen) {
    FirebaseController::EarnSkin(std::string(engine::EnumName(item.type)), "shop_makeup", item.Identity());
    item.SetIsUnlocked(true);
    // Leg hair can be owned but not worn: it gets the unlocked mark alone, in line with OnSelected
    // and IsSelected, which leave it out too.
    if (item.type != MakeupType::LegHair) item.SetIsEquipped(true);
    // The rebuild follows both marks because the new cells read them to choose lock, price and
    // selection. If the screen is gone, the claim still stands.
    if (PopupMakeup* s = screen.Get()) s->Setup();
}

} // namespace

void MakeupTabUI::Describe(engine::Type<MakeupTabUI>& type) {
    type.Field("tabType", &MakeupTabUI::tabType)
        .Field("tabTitle", &MakeupTabUI::tabTitle)
        .Field("tab", &MakeupTabUI::tab)
        .Method("OnClickTab", &MakeupTabUI::OnClickTab);
}
ENGINE_TYPE(MakeupTabUI, engine::Component)

void MakeupTabUI::Setup(PopupMakeup* popup, MakeupType type) {
    if (!_popupMakeup) _popupMakeup = popup;
    SetAlpha(tab, type == tabType);
}

void MakeupTabUI::OnClickTab() {
    if (PopupMakeup* screen = _popupMakeup.Get()) screen->OnChangeTab(tabType, tabTitle);
}

// makeUpData and the screen handle are not registered here; Setup fills them when the cell is
// made.
void MakeupItemUI::Describe(engine::Type<MakeupItemUI>& type) {
    type.Field("icon", &MakeupItemUI::icon)
        .Field("disable", &MakeupItemUI::disable)
        .Field("progressBar", &MakeupItemUI::progressBar)
        .Field("progress", &MakeupItemUI::progress)
        .Field("progressText", &MakeupItemUI::progressText)
        .Field("selected", &MakeupItemUI::selected)
        .Field("disableBuy", &MakeupItemUI::disableBuy)
        .Field("disableText", &MakeupItemUI::disableText)
        .Field("btnBuy", &MakeupItemUI::btnBuy)
        .Field("priceText", &MakeupItemUI::priceText)
        .Field("btnWatchAds", &MakeupItemUI::btnWatchAds)
        .Method("OnClickSelect", &MakeupItemUI::OnClickSelect)
        .Method("OnClickBuy", &MakeupItemUI::OnClickBuy)
        .Method("OnClickWatchAds", &MakeupItemUI::OnClickWatchAds);
}
ENGINE_TYPE(MakeupItemUI, engine::Component)

void MakeupItemUI::Setup(PopupMakeup* popup, const MakeupData* data) {
    if (!_popupMakeup) _popupMakeup = popup;
    // The first entry given stays, so a second Setup redraws that entry even if handed another.
    // Showing a different entry takes a new cell, which is what PopupMakeup::Setup makes.
    if (!makeUpData) makeUpData = data;
    if (!makeUpData) return;
    const MakeupData& m = *makeUpData;
    const bool locked = !m.IsUnlocked();
    ShowIcon(icon, m.icon);
    SetActive(disable, locked && ShowsLock(m.type));

    const bool hair = m.type == MakeupType::Hair;
    SetActive(progressBar, locked && hair);
    // The factor is one over the four hair pieces, so 3 collected pieces fill 0.75 of the bar. It
    // has to change together with MakeupConfig::kHairParts, which the label below prints.
    if (engine::Image* fill = progress.Get()) fill->fillAmount = static_cast<float>(m.NumberPart()) * 0.25f;
    if (engine::Text* label = progressText.Get()) {
        // An entry of a running event names the event instead of counting pieces.
        const bool counted = m.buyType != BuyType::LimitedEvent || m.IsItemOfEndedLimitedEvent();
        // The label has two possible sources of text, the count and its LocalizedText. Exactly one
        // is in charge: the component is switched off where the count is written.
        if (auto* localized = label->object().GetComponent<engine::LocalizedText>()) localized->SetEnabled(!counted);
        if (counted) label->text = fmt::format("{}/{}", m.NumberPart(), MakeupConfig::kHairParts);
    }
    SetActive(selected, IsSelected());

    const bool forSale = locked && m.buyType == BuyType::BuyMoney;
    // A balance equal to the price is enough: at a price of 500, 500 coins show the buy button and
    // 499 the disabled one. An entry that is owned or not sold for coins shows neither.
    const bool affordable = Data::CurrencyTotal() >= m.money;
    SetActive(disableBuy, forSale && !affordable);
    SetActive(btnBuy, forSale && affordable);
    SetText(disableText, std::to_string(m.money));
    SetText(priceText, std::to_string(m.money));
    SetActive(btnWatchAds, locked && m.buyType == BuyType::WatchAds);
}

bool MakeupItemUI::IsSelected() const {
    return makeUpData && makeUpData->type != MakeupType::LegHair && makeUpData->IsEquipped();
}

void MakeupItemUI::OnClickSelect() {
    PlayClickSound();
    if (!makeUpData) return;
    if (makeUpData->IsUnlocked())
        OnSelected();
    else
        OnPreviewed();
}

void MakeupItemUI::OnSelected() {
    if (!makeUpData) return;
    const engine::Handle<PopupMakeup> screen = _popupMakeup;
    if (makeUpData->type != MakeupType::LegHair) makeUpData->SetIsEquipped(true);
    if (PopupMakeup* s = screen.Get()) s->Setup();
}

// Only raises the kind's event with the entry's id; no owned or worn mark changes, so the cells
// need no rebuild.
void MakeupItemUI::OnPreviewed() const {
    if (!makeUpData) return;
    if (engine::Event<int>* preview = PreviewEvent(makeUpData->type)) preview->Raise(makeUpData->id);
}

void MakeupItemUI::OnClickBuy() {
    if (!makeUpData) return;
    const MakeupData& item = *makeUpData;
    const engine::Handle<PopupMakeup> screen = _popupMakeup;
    PlayClickSound();
    Observer::PurchaseSucceed.Raise();
    Data::SetCurrencyTotal(Data::CurrencyTotal() - item.money);
    // The total is read again here, so the report carries what is left after paying: 800 coins
    // less a price of 300 is reported as 500.
    FirebaseController::OnPayMoney("story", Data::CurrentLevel(), "coin", item.money, Data::CurrencyTotal(),
                                   "shop_makeup", "purchase");
    FirebaseController::OnPayMoney2("shop_makeup", "spend_buy_makeup", "coin", std::to_string(item.money));
    // Claiming comes after the payment so that its rebuild draws the other cells against the
    // reduced balance.
    Claim(item, screen);
}

void MakeupItemUI::OnClickWatchAds() {
    PlayClickSound();
    auto* ads = AdsController::Instance();
    if (!makeUpData || !ads) return;
    ads->SetDataForOnAdPaidEvent("makeup_item_ui", "Story");
    const MakeupData* item = makeUpData;
    const engine::Handle<PopupMakeup> screen = _popupMakeup;
    // The entry is granted inside the callback, so starting the ad gives nothing by itself. The
    // callback captures the entry and the screen handle instead of this, because the cell may be
    // gone when it runs; the entry itself must outlive the ad.
    ads->ShowRewardAds([item, screen] {
        Claim(*item, screen);
        FirebaseController::OnAdsComplete("reward_makeup_item_get_ads");
    });
}

void MakeupItemUI::OnClaim() {
    if (makeUpData) Claim(*makeUpData, _popupMakeup);
}

// currentTab is not registered, so it starts at the header's default and then keeps the last
// picked kind from one showing to the next.
void PopupMakeup::Describe(engine::Type<PopupMakeup>& type) {
    type.Field("model", &PopupMakeup::model)
        .Field("tabTitle", &PopupMakeup::tabTitle)
        .Field("makeUpItemPrefab", &PopupMakeup::makeUpItemPrefab)
        .Field("content", &PopupMakeup::content)
        .Field("tabs", &PopupMakeup::tabs)
        .Method("OnClickBack", &PopupMakeup::OnClickBack);
}
ENGINE_TYPE(PopupMakeup, Popup)

void PopupMakeup::Setup() {
    ResetRotation(model);
    // Tabs are marked before the early return below, so they follow the current kind even when no
    // grid can be built.
    for (const auto& handle : tabs)
        if (MakeupTabUI* tab = handle.Get()) tab->Setup(this, currentTab);
    engine::Transform* parent = content.Get();
    const engine::Object* cellTemplate = makeUpItemPrefab.Get();
    const MakeupConfig* catalog = ConfigController::MakeupConfig();
    if (!parent || !cellTemplate || !catalog) return;
    // Reached only with container, template and catalog at hand; if one is missing, the old cells
    // stay in place.
    DestroyChildren(*parent);
    // Cells keep the bare entry pointer, so the entries must outlive the list walked here.
    for (const MakeupData* m : catalog->GetListMakeupData(currentTab))
        if (auto* cell = engine::Instantiate(*cellTemplate, parent).GetComponent<MakeupItemUI>()) cell->Setup(this, m);
}

void PopupMakeup::BeforeShow() {
    Popup::BeforeShow();
    ShowTopBar();
    // Replays the current tab as if it had just been picked, which refreshes title, tab marks and
    // cells in one go.
    const MakeupTabUI* tab = GetTabUIByType(currentTab);
    OnChangeTab(currentTab, tab ? tab->tabTitle : std::string());
}

void PopupMakeup::OnChangeTab(MakeupType type, const std::string& title) {
    // Must be set before Setup, which reads it to mark the tab and to choose the list.
    currentTab = type;
    if (engine::LocalizedText* label = tabTitle.Get()) label->SetTerm(title);
    Setup();
    Observer::RefreshShop.Raise();
}

// Returns the first live tab of the kind, or null when none matches; BeforeShow then passes an
// empty title.
MakeupTabUI* PopupMakeup::GetTabUIByType(MakeupType type) const {
    for (const auto& handle : tabs)
        if (MakeupTabUI* tab = handle.Get(); tab && tab->tabType == type) return tab;
    return nullptr;
}

void PopupMakeup::OnClickBack() {
    PlayClickSound();
    if (GameManager* flow = GameManager::Instance()) flow->ReturnHome();
}

} // namespace game
