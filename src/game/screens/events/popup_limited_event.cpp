/*
 * Sells the event's rewards for collected bells. The popup pairs its rows with the event's items
 * by index, and each row keeps a pointer to its item for a later Claim. A claim fills and shows
 * the reward popup, marks the item, takes the bells, and raises updateEventItemCounterTextEvent.
 * That signal brings the popup back through ResetState, since a smaller total can put the other
 * rows out of reach too.
 */
#include "game/screens/events/popup_limited_event.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/screens/events/popup_get_limited_event_reward.h"
#include "game/screens/popup_controller.h"
#include "game/screens/screen_actions.h"
#include "game/screens/shop/popup_shop.h"
#include "game/state/item_config.h"
#include "game/state/limited_event.h"
#include "game/state/limited_event_config.h"
#include "game/state/makeup_config.h"

#include <string>

namespace game {

namespace {

/// The reward's picture takes this share of its row's width.
constexpr float kImageShare = 0.7f;

LimitedEventConfig* RunningEvent(const std::shared_ptr<LimitedEventSelector>& selector) {
    return selector ? selector->CurrentActiveLimitedEvent() : nullptr;
}

} // namespace

void NoelEventItemUI::Describe(engine::Type<NoelEventItemUI>& type) {
    type.Field("container", &NoelEventItemUI::container)
        .Field("rewardImage", &NoelEventItemUI::rewardImage)
        .Field("bellCostText", &NoelEventItemUI::bellCostText)
        .Field("claimButton", &NoelEventItemUI::claimButton)
        .Field("disabledButton", &NoelEventItemUI::disabledButton)
        .Field("isClaimedTick", &NoelEventItemUI::isClaimedTick)
        .Field("eventItemCounter", &NoelEventItemUI::eventItemCounter)
        .Field("limitedEventSelector", &NoelEventItemUI::limitedEventSelector)
        .Method("Claim", &NoelEventItemUI::Claim);
}
ENGINE_TYPE(NoelEventItemUI, engine::Component)

bool NoelEventItemUI::IsOwned(const LimitedEventItemData& data) {
    // An outfit is judged by its first piece alone. A reward that names no piece or no makeup is
    // never owned this way, so only its claimed flag can mark it as taken.
    if (data.RewardType() == LimitedEventRewardType::Outfit) {
        const std::vector<const ItemData*> pieces = data.OutfitReward();
        return !pieces.empty() && pieces.front()->IsUnlocked();
    }
    const MakeupData* makeup = data.AccessoryReward();
    return makeup && makeup->IsUnlocked();
}

void NoelEventItemUI::Setup(const LimitedEventItemData& data) {
    const bool outfit = data.RewardType() == LimitedEventRewardType::Outfit;
    const MakeupData* makeup = data.AccessoryReward();
    // Outfits bring their own picture, while makeup uses its catalog icon. The picture stays null
    // when the makeup is not found.
    std::shared_ptr<engine::Sprite> picture = outfit ? data.outfitRewardSprite : (makeup ? makeup->icon : nullptr);
    if (engine::Image* image = rewardImage.Get()) {
        image->sprite = picture;
        auto* rect = dynamic_cast<engine::RectTransform*>(&image->transform());
        const engine::RectTransform* box = container.Get();
        // The width check also guards the division below. In a container 300 wide, a 200 by 100
        // picture becomes 210 wide and 210 * 100 / 200 = 105 high.
        if (rect && box && picture && picture->PixelRect().width > 0) {
            const float width = kImageShare * box->SizeDelta().x;
            rect->SetSizeDelta({width, width * picture->PixelRect().height / picture->PixelRect().width});
        }
    }
    const int total = eventItemCounter ? eventItemCounter->Total() : 0;
    if (engine::Text* cost = bellCostText.Get()) cost->text = std::to_string(data.BellCost());
    // The two conditions are exact opposites: with a cost of 50, a total of 49 shows the disabled
    // button, and a total of 50 makes the claim button pressable.
    SetActive(disabledButton, total < data.BellCost());
    engine::Button* claim = claimButton.Get() ? claimButton.Get()->GetComponent<engine::Button>() : nullptr;
    if (claim) claim->interactable = total >= data.BellCost();
    // A reward unlocked by other means counts as well, so the row shows the tick and does not
    // offer to sell it again.
    const bool owned = data.IsClaimed() || IsOwned(data);
    SetActive(isClaimedTick, owned);
    if (engine::Text* cost = bellCostText.Get()) cost->object().SetActive(!owned);
    SetActive(claimButton, !owned);
    LimitedEventConfig* event = RunningEvent(limitedEventSelector);
    // Has to follow the price check above, which would otherwise make the button pressable again
    // for an event that is over.
    if (claim && (!event || event->IsEventEnded())) claim->interactable = false;
    // Keeps the address, not a copy. SetupRows passes elements of the event's own list, so that
    // list must not be rebuilt while a row can still be claimed.
    data_ = &data;
}

void NoelEventItemUI::Claim() {
    // No item until the first Setup, so an earlier click has nothing to claim.
    if (!data_) return;
    if (auto* sound = SoundController::Instance()) sound->PlayFX(SoundType::PurchaseSucceed);
    PopupController* popups = PopupController::Instance();
    PopupGetLimitedEventReward* reward = popups ? popups->Get<PopupGetLimitedEventReward>() : nullptr;
    // Leaves before anything is marked or charged, so without the reward popup the bells and the
    // item stay as they were.
    if (!reward) return;
    const LimitedEventItemData& data = *data_;
    const std::vector<const ItemData*> pieces = data.OutfitReward();
    const MakeupData* makeup = data.AccessoryReward();
    // The popup is filled before it is shown, and this filling is also what unlocks the items.
    if (data.RewardType() == LimitedEventRewardType::Outfit)
        reward->Setup(data.outfitRewardSprite, pieces);
    else
        reward->Setup(makeup);
    popups->Show<PopupGetLimitedEventReward>();
    // The flag and the new total are both stored before the signal below, because its listeners
    // set the rows up again from these values.
    data.SetIsClaimed(true);
    // Relies on Setup having made the button pressable only when the total covers the cost: 120
    // bells less 50 leaves 70.
    if (eventItemCounter) eventItemCounter->SetTotal(eventItemCounter->Total() - data.BellCost());
    updateEventItemCounterTextEvent.Raise();
    // A reward that names nothing the catalogs have was paid in coins: there is nothing to wear.
    if (data.RewardType() == LimitedEventRewardType::Outfit) {
        // The pieces were unlocked by the reward popup's Setup above, so they are owned by the
        // time they are put on.
        for (const ItemData* piece : pieces)
            piece->SetIsEquipped(true);
    } else if (makeup) {
        makeup->SetIsEquipped(true);
    }
    // Refreshes this row even if no popup is subscribed to the signal.
    Setup(data);
}

void PopupLimitedEvent::Describe(engine::Type<PopupLimitedEvent>& type) {
    type.Field("eventItemCounterText", &PopupLimitedEvent::eventItemCounterText)
        .Field("itemsEventNoelUI", &PopupLimitedEvent::itemsEventNoelUI)
        .Field("eventEndedText", &PopupLimitedEvent::eventEndedText)
        .Field("eventItemCounter", &PopupLimitedEvent::eventItemCounter)
        .Field("limitedEventSelector", &PopupLimitedEvent::limitedEventSelector)
        .Method("OnClickBack", &PopupLimitedEvent::OnClickBack);
}
ENGINE_TYPE(PopupLimitedEvent, Popup)

void PopupLimitedEvent::Awake() {
    Popup::Awake();
    // Both events belong to their classes, not to one row or shop item, so a single subscription
    // covers them all.
    NoelEventItemUI::updateEventItemCounterTextEvent.Subscribe(this, &PopupLimitedEvent::ResetState);
    SkinShopItem::popupLimitedEventTransitionEvent.Subscribe(this, &PopupLimitedEvent::OnTransitionFromShop);
    LimitedEventConfig* event = RunningEvent(limitedEventSelector);
    // No current event counts as ended, so the ended text is shown then too.
    isEventEnded = !event || event->IsEventEnded();
    SetActive(eventEndedText, isEventEnded);
    UpdateEventItemCounterText();
}

void PopupLimitedEvent::OnDestroy() {
    // The static events outlive this popup, and a subscription left behind would call a destroyed
    // object.
    NoelEventItemUI::updateEventItemCounterTextEvent.UnsubscribeAll(*this);
    SkinShopItem::popupLimitedEventTransitionEvent.UnsubscribeAll(*this);
}

void PopupLimitedEvent::UpdateEventItemCounterText() {
    if (engine::Text* text = eventItemCounterText.Get())
        text->text = std::to_string(eventItemCounter ? eventItemCounter->Total() : 0);
}

void PopupLimitedEvent::SetupRows() {
    LimitedEventConfig* event = RunningEvent(limitedEventSelector);
    if (!event) return;
    // Stops at the shorter list: with 6 rows and 4 items the last 2 rows are left untouched.
    for (std::size_t i = 0; i < itemsEventNoelUI.size() && i < event->limitedEventItemsData.size(); ++i)
        if (NoelEventItemUI* row = itemsEventNoelUI[i].Get()) row->Setup(event->limitedEventItemsData[i]);
}

void PopupLimitedEvent::ResetState() {
    UpdateEventItemCounterText();
    SetupRows();
}

void PopupLimitedEvent::BeforeShow() {
    Popup::BeforeShow();
    // Rows are filled before the popup appears, so it does not open with old content. AfterShown
    // fills them again together with the total.
    SetupRows();
}

void PopupLimitedEvent::AfterShown() {
    Popup::AfterShown();
    ResetState();
    // Raised last, so listeners find the total and the rows already up to date.
    onPopupLimitedEventOpenedEvent.Raise();
}

void PopupLimitedEvent::OnClickBack() {
    PlayClickSound();
    // The flag serves one return only. Coming from the shop, back just hides this popup; after
    // that, back leads to the level or home again.
    if (_isTransitionFromShop) {
        _isTransitionFromShop = false;
        Hide();
        return;
    }
    ReturnToLevelOrHome();
}

} // namespace game
