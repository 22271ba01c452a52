/*
 * Offers one gift per show, an outfit piece or coins, and settles it by claim or refusal. Setup
 * picks the offer before the screen appears and clears done_, which the first claim or refusal
 * sets again. A claim reaches ReceiveItem directly or through a rewarded video. Both outcomes
 * clear the win screen's progress and hide this screen.
 */
#include "game/screens/result/popup_gift.h"

#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/feedback/money_handler.h"
#include "game/flow/level_controller.h"
#include "game/screens/popup_controller.h"
#include "game/screens/result/popup_win.h"
#include "game/screens/screen_actions.h"
#include "game/services/ads/ad_buttons.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/item_config.h"
#include "game/state/observer.h"

#include <string>

namespace game {

namespace {

// Does nothing when there is no controller or its list holds no win screen.
void ClearWinProgress() {
    if (auto* popups = PopupController::Instance())
        if (PopupWin* win = popups->Get<PopupWin>()) win->ClearProgress();
}

} // namespace

void PopupGift::Describe(engine::Type<PopupGift>& type) {
    type.Field("itemGift", &PopupGift::itemGift)
        .Field("coinGift", &PopupGift::coinGift)
        .Field("giftIcon", &PopupGift::giftIcon)
        .Field("textCoin", &PopupGift::textCoin)
        .Field("btnWatchAds", &PopupGift::btnWatchAds)
        .Field("btnNoThanks", &PopupGift::btnNoThanks)
        .Field("iconAds", &PopupGift::iconAds)
        .Field("buttonAdsHandler", &PopupGift::buttonAdsHandler)
        .Method("OnClickWatchAds", &PopupGift::OnClickWatchAds)
        .Method("OnClickNoThanks", &PopupGift::OnClickNoThanks);
}
ENGINE_TYPE(PopupGift, Popup)

void PopupGift::BeforeShow() {
    Popup::BeforeShow();
    Setup();
}

void PopupGift::Setup() {
    done_ = false;
    const ItemConfig* items = ConfigController::ItemConfig();
    // No item configuration and no item left to give both end as null, which means the coin gift.
    itemData = items ? items->GetItemDataGift() : nullptr;
    // The stored flag is true until the free gift is taken, so this is true for every later gift.
    // On the free one neither the ad icon nor the refusal button appears.
    const bool firstClaimed = !Data::IsFirstClaimProcessGift();
    SetActive(iconAds, firstClaimed);
    SetActive(itemGift, false);
    SetActive(coinGift, false);
    SetActive(btnWatchAds, true);
    SetActive(btnNoThanks, false);
    if (auto* text = textCoin.Get()) text->text = std::to_string(LevelController::Game().giftCoinValue);
    if (itemData) {
        SetActive(itemGift, true);
        if (engine::Image* icon = giftIcon.Get()) {
            icon->sprite = itemData->shopIcon;
            icon->SetNativeSize();
        }
    } else {
        SetActive(coinGift, true);
    }
    sequence_.Kill();
    sequence_ = Timers().After(kNoThanksDelay, [this, firstClaimed] { SetActive(btnNoThanks, firstClaimed); });
}

void PopupGift::OnClickWatchAds() {
    if (done_) return;
    if (Data::IsFirstClaimProcessGift()) {
        // The flag is cleared only after the gift is given, so whatever runs inside ReceiveItem
        // still sees the first gift as free.
        ReceiveItem();
        Data::SetIsFirstClaimProcessGift(false);
        return;
    }
    PlayClickSound();
    AdsController* ads = AdsController::Instance();
    if (Data::IsTesting() || !ads) {
        ReceiveItem();
        return;
    }
    // A video closed or skipped before its reward leaves the offer standing.
    ads->SetDataForOnAdPaidEvent("popup_gift", "Story");
    // The screen may be gone when the video ends, so the callback holds a handle and not a bare
    // pointer. The completion is reported either way.
    ads->ShowRewardAds([self = engine::Handle<PopupGift>(this)] {
        if (PopupGift* gift = self.Get()) gift->ReceiveItem();
        FirebaseController::OnAdsComplete("reward_level_story_gift_claim_ads");
    });
}

void PopupGift::ReceiveItem() {
    if (done_) return;
    // Set before the events below are raised, so a claim made from one of them gives nothing more.
    done_ = true;
    if (itemData) {
        // The item is unlocked and equipped before the event, so its listeners find the new state.
        itemData->SetIsUnlocked(true);
        itemData->SetIsEquipped(true);
        Observer::ProcessClaimSkin.Raise();
        FirebaseController::EarnSkin(std::string(engine::EnumName(itemData->itemType)), "gift", itemData->Identity());
    } else {
        if (auto* money = MoneyHandler::Instance())
            if (const engine::Object* from = coinGift.Get()) money->SetFrom(from->transform().Position());
        const int coins = LevelController::Game().giftCoinValue;
        Data::SetCurrencyTotal(Data::CurrencyTotal() + coins);
        // The total is read after the gift was added: with 200 coins and a gift of 50, this
        // reports 50 earned and a total of 250.
        FirebaseController::OnEarnMoney("story", Data::CurrentLevel(), "coin", coins, Data::CurrencyTotal(), "gift",
                                        "ads");
        FirebaseController::OnEarnMoney2("full_skin", "earn_full_skin_reward", "coin", std::to_string(coins));
    }
    Observer::PurchaseSucceed.Raise();
    SetActive(btnWatchAds, false);
    SetActive(btnNoThanks, false);
    ClearWinProgress();
    Hide();
}

void PopupGift::OnClickNoThanks() {
    if (done_) return;
    // Also turns away a video reward that arrives after the refusal, and presses made while the
    // screen fades out.
    done_ = true;
    PlayClickSound();
    ClearWinProgress();
    Hide();
}

// Drops a refusal button timer still pending when the screen goes off, so it cannot fire
// afterwards.
void PopupGift::OnDisable() { sequence_.Kill(); }

} // namespace game
