/*
 * Lays out one seven-day page of the reward calendar, pays the current day's gift, plain or
 * multiplied after a video, and saves the progress. The popup picks the page from the saved day
 * index, binds cells to days and keeps a handle to the claimable one; each cell looks up its gift
 * and state, then draws itself. A claim runs from a popup button into the cell, which advances the
 * saved index, pays, and calls back into the popup's Setup to redraw. ResetDailyReward has to run
 * before Setup, so that a finished calendar wraps to day 1 before a page is chosen.
 */
#include "game/screens/daily/popup_daily_reward.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "game/feedback/money_handler.h"
#include "game/screens/events/popup_limited_event_notification.h"
#include "game/screens/screen_actions.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/item_config.h"
#include "game/state/limited_event.h"
#include "game/state/limited_event_config.h"
#include "game/state/observer.h"
#include "game/state/reward_config.h"

#include <functional>
#include <string>

namespace game {

namespace {

constexpr int kDaysOnPage = 7;
// Used both for the payout in OnClaim and for the amount shown on the video button, so the two
// agree.
constexpr int kVideoMultiplier = 5;

/// Room for a gift's picture in a day's card.
constexpr float kIconRoom = 140;

void Show(const engine::Handle<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.Get()) i->object().SetActive(shown);
}

// Active by their own switch: the screen itself may still be off while it is set up before showing.
void Collect(const engine::Object& object, std::vector<DailyRewardItem*>& out) {
    // An inactive object hides its whole subtree, so cells below it are not bound to a day.
    if (!object.ActiveSelf()) return;
    if (auto* cell = object.GetComponent<DailyRewardItem>()) out.push_back(cell);
    // A parent is added before its children and siblings keep their order; Setup relies on this,
    // since a cell's position in the list decides its day.
    for (const engine::Transform* child : object.transform().Children())
        Collect(child->object(), out);
}

} // namespace

void DailyRewardItem::Describe(engine::Type<DailyRewardItem>& type) {
    type.Field("dayIndex", &DailyRewardItem::dayIndex)
        .Field("textDay", &DailyRewardItem::textDay)
        .Field("rewardValue", &DailyRewardItem::rewardValue)
        .Field("greenTick", &DailyRewardItem::greenTick)
        .Field("backgroundClaim", &DailyRewardItem::backgroundClaim)
        .Field("backgroundCanNotClaim", &DailyRewardItem::backgroundCanNotClaim)
        .Field("iconItem", &DailyRewardItem::iconItem);
}
ENGINE_TYPE(DailyRewardItem, engine::Component)

void DailyRewardItem::SetUp(PopupDailyReward& popup, int i) {
    _popupDailyReward = engine::Handle<PopupDailyReward>(&popup);
    dayIndex = i + 1;
    SetUpData();
    SetUpUI(i);
}

// Clears the old gift first, because cells are bound again on every layout and a day without an
// entry must not keep the last one's data. The gift pointers are not owned: they point into the
// config, which has to outlive the binding.
void DailyRewardItem::SetUpData() {
    _dailyRewardData = nullptr;
    _itemData = nullptr;
    _coinValue = 0;
    if (const DailyRewardConfig* config = ConfigController::DailyRewardConfig()) {
        const auto& list = Data::IsStartLoopingDailyReward() ? config->dailyRewardDataLoop : config->dailyRewardData;
        if (dayIndex >= 1 && dayIndex <= static_cast<int>(list.size())) _dailyRewardData = &list[dayIndex - 1];
    }
    if (_dailyRewardData) {
        _coinValue = _dailyRewardData->value;
        if (_dailyRewardData->dailyRewardType == DailyRewardType::Skin)
            if (const ItemConfig* items = ConfigController::ItemConfig())
                _itemData = items->GetItemData(_dailyRewardData->itemIdentity);
    }
    // The saved index is the next day to claim. With 5 saved and nothing claimed today, days 1 to
    // 4 are Claimed, 5 is ReadyToClaim and 6 onward NotClaim. Once day 5 is claimed the index is
    // 6, but day 6 stays NotClaim until today no longer counts as claimed.
    const int next = Data::DailyRewardDayIndex();
    if (dayIndex < next)
        _dailyRewardItemState = DailyRewardItemState::Claimed;
    else if (dayIndex == next && !Data::IsClaimedTodayDailyReward())
        _dailyRewardItemState = DailyRewardItemState::ReadyToClaim;
    else
        _dailyRewardItemState = DailyRewardItemState::NotClaim;
}

void DailyRewardItem::SetDefaultUI() {
    Show(backgroundClaim, false);
    Show(backgroundCanNotClaim, false);
    Show(greenTick, false);
    if (engine::Text* text = rewardValue.Get()) text->object().SetActive(false);
}

// Needs SetUpData to have run, as it draws from the state and gift found there. A skin day returns
// early with its value text still hidden; other days show the number, which is 0 when the config
// has no entry.
void DailyRewardItem::SetUpUI(int i) {
    SetDefaultUI();
    if (engine::LocalizedText* day = textDay.Get()) day->SetParameter("value", std::to_string(i + 1));
    if (engine::Text* text = rewardValue.Get()) text->text = std::to_string(_coinValue);
    Show(backgroundCanNotClaim, _dailyRewardItemState == DailyRewardItemState::Claimed);
    Show(greenTick, _dailyRewardItemState == DailyRewardItemState::Claimed);
    Show(backgroundClaim, _dailyRewardItemState == DailyRewardItemState::ReadyToClaim);

    engine::Image* icon = iconItem.Get();
    if (_dailyRewardData && _dailyRewardData->dailyRewardType == DailyRewardType::Skin) {
        // The calendar may draw the piece its own way (lit for the prize card); else as the shop does.
        std::shared_ptr<engine::Sprite> picture =
            _dailyRewardData->icon ? _dailyRewardData->icon : (_itemData ? _itemData->shopIcon : nullptr);
        if (icon && picture) ShowPictureWithin(*icon, picture, kIconRoom);
        claimSkinFromDailyRewardEvent.Raise();
        return;
    }
    if (engine::Text* text = rewardValue.Get()) text->object().SetActive(true);
    if (icon && _dailyRewardData) ShowPictureWithin(*icon, _dailyRewardData->icon, kIconRoom);
}

// Does not check the state itself; callers must make sure the day is ReadyToClaim, or the index
// would advance and pay again. For a skin the multiplier flag has no effect.
void DailyRewardItem::OnClaim(bool isClaimX5) {
    Observer::ClaimReward.Raise();
    Observer::ClaimDailyDayX.Raise(dayIndex);
    Data::SetLastDailyRewardClaimed(stored::LocalMidnight(stored::Now()));
    Data::SetDailyRewardDayIndex(Data::DailyRewardDayIndex() + 1);
    Data::SetTotalClaimDailyReward(Data::TotalClaimDailyReward() + 1);

    // The gift is still the claimed day's here, although the saved index has already moved on,
    // because the cell is not bound again until the popup's Setup at the end.
    if (_dailyRewardData && _dailyRewardData->dailyRewardType == DailyRewardType::Skin) {
        FirebaseController::EarnSkin(_itemData ? std::string(engine::EnumName(_itemData->itemType)) : std::string(),
                                     "daily", _itemData ? _itemData->Identity() : std::string());
        if (_itemData) {
            _itemData->SetIsUnlocked(true);
            _itemData->SetIsEquipped(true);
        }
    } else {
        if (auto* money = MoneyHandler::Instance()) money->SetFrom(transform().Position());
        // The balance is logged as it stood before the gift.
        const int balance = Data::CurrencyTotal();
        // A day worth 100 coins pays 500 with the video and 100 without.
        const int amount = isClaimX5 ? _coinValue * kVideoMultiplier : _coinValue;
        FirebaseController::OnEarnMoney("story", Data::CurrentLevel(), "coin", amount, balance, "daily_reward",
                                        isClaimX5 ? "ads" : "free");
        FirebaseController::OnEarnMoney2("daily_reward", isClaimX5 ? "earn_daily_ads_reward" : "earn_daily_free_reward",
                                         "coin", std::to_string(amount));
        Data::SetCurrencyTotal(balance + amount);
    }
    // Comes last because Setup binds this cell anew, replacing its gift and state.
    if (PopupDailyReward* popup = _popupDailyReward.Get()) popup->Setup();
}

// currentItem is not registered here; Setup chooses it at run time.
void PopupDailyReward::Describe(engine::Type<PopupDailyReward>& type) {
    type.Field("btnWatchVideo", &PopupDailyReward::btnWatchVideo)
        .Field("btnClaim", &PopupDailyReward::btnClaim)
        .Field("textCoinWatchAds", &PopupDailyReward::textCoinWatchAds)
        .Field("limitedEventSelector", &PopupDailyReward::limitedEventSelector)
        .Field("sessionManagerLimitedEventNotification", &PopupDailyReward::sessionManagerLimitedEventNotification)
        .Method("OnClickBtnClaim", &PopupDailyReward::OnClickBtnClaim)
        .Method("OnClickBtnClaimX5Video", &PopupDailyReward::OnClickBtnClaimX5Video)
        .Method("OnClickHide", &PopupDailyReward::OnClickHide)
        .Method("OnClickNextDay", &PopupDailyReward::OnClickNextDay);
}
ENGINE_TYPE(PopupDailyReward, Popup)

std::vector<DailyRewardItem*> PopupDailyReward::DailyRewardItems() const {
    std::vector<DailyRewardItem*> cells;
    for (const engine::Transform* child : transform().Children())
        Collect(child->object(), cells);
    return cells;
}

void PopupDailyReward::ResetDailyReward() {
    // Claiming day 28 moves the index to 29, one past the last day.
    constexpr int kAfterLastDay = 29;
    // While day 28's claim still counts as today's, the index stays at 29 and the last week
    // remains on screen; the wrap waits until today is unclaimed.
    if (!Data::IsClaimedTodayDailyReward() && Data::DailyRewardDayIndex() == kAfterLastDay) {
        Data::SetDailyRewardDayIndex(1);
        Data::SetIsStartLoopingDailyReward(true);
    }
}

bool PopupDailyReward::IsCurrentItem(int index) { return index == Data::DailyRewardDayIndex(); }

void PopupDailyReward::Setup() {
    // The day just claimed stays on screen until tomorrow.
    const int shown = Data::DailyRewardDayIndex() - (Data::IsClaimedTodayDailyReward() ? 2 : 1);
    // Rounds the 0-based day down to the start of its week. Index 8 unclaimed gives 7 and opens
    // days 8 to 14; index 8 just after claiming day 7 gives 6, so days 1 to 7 stay.
    const int start = (shown / kDaysOnPage) * kDaysOnPage;
    const std::vector<DailyRewardItem*> cells = DailyRewardItems();
    for (int k = 0; k < kDaysOnPage && k < static_cast<int>(cells.size()); ++k) {
        cells[k]->SetUp(*this, start + k);
        // After the last day of a week is claimed no cell matches, and the handle keeps its
        // earlier cell. That cell was just bound again as Claimed, so the buttons below go off.
        if (IsCurrentItem(cells[k]->dayIndex)) currentItem = engine::Handle<DailyRewardItem>(cells[k]);
    }
    const DailyRewardItem* current = currentItem.Get();
    const bool ready = current && current->State() == DailyRewardItemState::ReadyToClaim;
    const bool coins = current && current->DailyRewardData() &&
                       current->DailyRewardData()->dailyRewardType == DailyRewardType::Currency;
    SetActive(btnClaim, ready);
    // The video only multiplies coins, so a skin day offers the plain claim alone.
    SetActive(btnWatchVideo, ready && coins);
    if (coins)
        if (engine::Text* text = textCoinWatchAds.Get())
            text->text = std::to_string(current->DailyRewardData()->value * kVideoMultiplier);
}

void PopupDailyReward::OnClickBtnClaim() {
    PlayClickSound();
    DailyRewardItem* current = currentItem.Get();
    // OnClaim lays the page out again, so a second click finds a day that is not ready and pays
    // nothing.
    if (!current || current->State() != DailyRewardItemState::ReadyToClaim) return;
    Observer::ClaimReward.Raise();
    Observer::DailyClaimed.Raise(current->dayIndex);
    current->OnClaim(false);
    Observer::ClaimDailyRewardDone.Raise();
    Hide();
}

void PopupDailyReward::OnClickBtnClaimX5Video() {
    PlayClickSound();
    AdsController* ads = AdsController::Instance();
    if (!ads) return;
    ads->SetDataForOnAdPaidEvent("popup_daily_reward", "Story");
    // The callback may run after the popup is gone, so it holds a handle and resolves it then
    // instead of capturing this.
    const engine::Handle<PopupDailyReward> self(this);
    ads->ShowRewardAds([self] {
        PopupDailyReward* popup = self.Get();
        DailyRewardItem* current = popup ? popup->currentItem.Get() : nullptr;
        // A video that ends after the day was claimed some other way pays nothing more.
        if (!current || current->State() != DailyRewardItemState::ReadyToClaim) return;
        Observer::DailyClaimedViewAds.Raise();
        Observer::ClaimReward.Raise();
        current->OnClaim(true);
        Observer::ClaimDailyRewardDone.Raise();
        popup->Hide();
        FirebaseController::OnAdsComplete("reward_daily_claim_ads");
    });
}

void PopupDailyReward::OnClickHide() {
    PlayClickSound();
    Hide();
}

void PopupDailyReward::OnClickNextDay() {
    // The date has to move back first, since ResetDailyReward does nothing while today counts as
    // claimed.
    Data::SetLastDailyRewardClaimed(stored::YesterdayMidnight());
    ResetDailyReward();
    Setup();
}

void PopupDailyReward::BeforeShow() {
    Popup::BeforeShow();
    ShowTopBar();
    // Without the wrap first, index 29 would open a page of days 29 to 35, past the calendar's
    // end.
    ResetDailyReward();
    Setup();
    if (auto* ads = AdsController::Instance()) ads->LoadAndShowNativeBannerAd();
}

void PopupDailyReward::AfterHidden() {
    Popup::AfterHidden();
    SessionManagerLimitedEventNotification* session = sessionManagerLimitedEventNotification.get();
    LimitedEventConfig* event = limitedEventSelector ? limitedEventSelector->CurrentActiveLimitedEvent() : nullptr;
    // The event notice follows at most once while the session flag is set: the flag is cleared as
    // soon as a running event is found, so closing the calendar again does not repeat it.
    if (session && session->isNewSessionLimitedEventNotification && event && !event->IsEventEnded()) {
        if (auto* popups = PopupController::Instance()) popups->Show<PopupLimitedEventNotification>();
        session->isNewSessionLimitedEventNotification = false;
    }
    // Ends the banner that BeforeShow asked for.
    if (auto* ads = AdsController::Instance()) ads->DestroyNativeBannerAd();
}

} // namespace game
