/*
 * Fills the reward popup and, for real items, unlocks them during Setup, before the player presses
 * anything. Both Setup overloads start from Forget, so a popup used again carries nothing over,
 * and both turn to SetupCoin when they are given no item. The unpaid_ flag links the two halves:
 * SetupCoin sets it, and OnClickUse pays and clears it.
 */
#include "game/screens/events/popup_get_limited_event_reward.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/flow/level_controller.h"
#include "game/screens/screen_actions.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/item_config.h"
#include "game/state/makeup_config.h"
#include "game/state/observer.h"

#include <string>

namespace game {

namespace {
constexpr float kIconRoom = 420;
}

void PopupGetLimitedEventReward::Describe(engine::Type<PopupGetLimitedEventReward>& type) {
    type.Field("icon", &PopupGetLimitedEventReward::icon)
        .Field("coin", &PopupGetLimitedEventReward::coin)
        .Field("coinText", &PopupGetLimitedEventReward::coinText)
        .Method("OnClickUse", &PopupGetLimitedEventReward::OnClickUse);
}
ENGINE_TYPE(PopupGetLimitedEventReward, Popup)

void PopupGetLimitedEventReward::Forget() {
    // Hidden for every reward; SetupCoin turns it on again when coins are shown.
    if (engine::Text* text = coinText.Get()) text->object().SetActive(false);
    makeupData_ = nullptr;
    isOutfitSet_ = false;
    unpaid_ = false;
}

void PopupGetLimitedEventReward::Setup(const std::shared_ptr<engine::Sprite>& itemImage,
                                       const std::vector<const ItemData*>& itemsData) {
    Forget();
    // An empty list means that no piece was found, so coins stand in for the outfit and itemImage
    // is not used.
    if (itemsData.empty()) {
        SetupCoin();
        return;
    }
    if (engine::Image* image = icon.Get()) ShowPictureWithin(*image, itemImage, kIconRoom);
    for (const ItemData* piece : itemsData)
        piece->SetIsUnlocked(true);
    isOutfitSet_ = true;
}

void PopupGetLimitedEventReward::Setup(const MakeupData* makeupData) {
    Forget();
    if (!makeupData) {
        SetupCoin();
        return;
    }
    makeupData_ = makeupData;
    // Owned at once, as the outfit sets are: the bells are spent already.
    makeupData->SetIsUnlocked(true);
    if (engine::Image* image = icon.Get()) ShowPictureWithin(*image, makeupData->icon, kIconRoom);
}

void PopupGetLimitedEventReward::SetupCoin() {
    // Does not call Forget itself; the Setup overloads do that first. The debt is recorded below
    // even if the text or the icon is missing.
    if (engine::Text* text = coinText.Get()) {
        text->object().SetActive(true);
        text->text = std::to_string(LevelController::Game().fullSkinCoin);
    }
    if (engine::Image* image = icon.Get()) ShowPictureWithin(*image, coin, kIconRoom);
    unpaid_ = true;
}

void PopupGetLimitedEventReward::OnClickUse() {
    PlayClickSound();
    // Raised on every use, for items as well as coins, and before any coins are added to the
    // total.
    Observer::PurchaseSucceed.Raise();
    if (unpaid_) {
        // Cleared before paying, so a second click while the popup is closing adds no more coins.
        unpaid_ = false;
        const int amount = LevelController::Game().fullSkinCoin;
        Data::SetCurrencyTotal(Data::CurrencyTotal() + amount);
        // Sent after the credit, so the reported total includes the amount: 500 coins plus 200
        // reports 200 earned and 700 held.
        FirebaseController::OnEarnMoney("story", Data::CurrentLevel(), "coin", amount, Data::CurrencyTotal(),
                                        "get_skin", "free");
        FirebaseController::OnEarnMoney2("full_skin", "earn_full_skin_reward", "coin", std::to_string(amount));
    }
    Hide();
}

} // namespace game
