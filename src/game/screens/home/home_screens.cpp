/*
 * Drives the home hub: the level locks on its buttons, its badges, and the handlers that lead to
 * other screens. BeforeShow runs the full set-up from the player's level and the tuning, and
 * Observer events then rerun single badge checks while the popup is enabled. The lucky wheel badge
 * depends on the clock, so Update works it out again from a flag the set-up stores. Settings,
 * daily reward, tasks and debug are shown without hiding the hub; the other screens are shown
 * after all popups have been hidden.
 */
#include "game/screens/home/home_screens.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/localization.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/rooms/room_controller.h"
#include "game/screens/challenge/challenge_screens.h"
#include "game/screens/debug/popup_debug.h"
#include "game/screens/events/popup_limited_event.h"
#include "game/screens/home/button_lock_level.h"
#include "game/screens/home/popup_home.h"
#include "game/screens/in_game/popup_transition.h"
#include "game/screens/rooms/popup_room.h"
#include "game/screens/screen_actions.h"
#include "game/screens/settings/popup_setting.h"
#include "game/screens/settings/popup_ui.h"
#include "game/screens/shop/popup_accessory.h"
#include "game/screens/shop/popup_makeup.h"
#include "game/screens/shop/popup_shop.h"
#include "game/screens/tasks/popup_task.h"
#include "game/screens/wheel/popup_lucky_wheel.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/item_config.h"
#include "game/state/limited_event.h"
#include "game/state/limited_event_config.h"
#include "game/state/makeup_config.h"
#include "game/state/observer.h"
#include "game/state/room_config.h"
#include "game/state/task_config.h"
#include "tamsel/backend/auth_service.h"

#include <chrono>
#include <string>

namespace game {

// These two add no fields or methods to Popup, so they are registered without a Describe.
ENGINE_TYPE(PopupBackground, Popup)
ENGINE_TYPE(PopupBlock, Popup)

namespace {

const GameConfig& Tuning() { return LevelController::Game(); }

// Can be null, so callers check the result before using it.
PopupController* Popups() { return PopupController::Instance(); }

/// Seconds the room camera is given on the way to the room view.
constexpr float kRoomCameraSeconds = 0.5f;

} // namespace

void ButtonLockLevel::Describe(engine::Type<ButtonLockLevel>& type) {
    type.Field("unlockSprite", &ButtonLockLevel::unlockSprite)
        .Field("lockSprite", &ButtonLockLevel::lockSprite)
        .Field("uiButton", &ButtonLockLevel::uiButton)
        .Field("lockTextGo", &ButtonLockLevel::lockTextGo)
        .Field("levelText", &ButtonLockLevel::levelText)
        .Field("image", &ButtonLockLevel::image)
        .Field("lockImg", &ButtonLockLevel::lockImg);
}
ENGINE_TYPE(ButtonLockLevel, engine::Component)

void ButtonLockLevel::Setup(int levelUnlocked) {
    // The opening level itself counts as unlocked: with levelUnlocked at 5, level 4 is locked and
    // level 5 is not.
    const bool locked = Data::CurrentLevel() < levelUnlocked;
    if (auto* button = uiButton.Get()) button->interactable = !locked;
    if (auto* face = image.Get()) face->sprite = locked ? lockSprite : unlockSprite;
    SetActive(lockTextGo, locked);
    if (auto* padlock = lockImg.Get()) padlock->object().SetActive(locked);
    if (auto* text = levelText.Get()) text->SetParameter("value", std::to_string(levelUnlocked));
}

void ButtonLockLevel2::Describe(engine::Type<ButtonLockLevel2>& type) {
    type.Field("uiButton", &ButtonLockLevel2::uiButton)
        .Field("lockTextGo", &ButtonLockLevel2::lockTextGo)
        .Field("levelText", &ButtonLockLevel2::levelText);
}
ENGINE_TYPE(ButtonLockLevel2, engine::Component)

void ButtonLockLevel2::Setup(int levelUnlocked) {
    // Same boundary as in ButtonLockLevel, so both kinds of button open at the same moment when
    // given the same level.
    const bool locked = Data::CurrentLevel() < levelUnlocked;
    if (auto* button = uiButton.Get()) button->interactable = !locked;
    SetActive(lockTextGo, locked);
    if (auto* text = levelText.Get()) {
        text->object().SetActive(locked);
        text->SetParameter("value", std::to_string(levelUnlocked));
    }
}

void PopupHome::Describe(engine::Type<PopupHome>& type) {
    type.Field("txtLevel", &PopupHome::txtLevel)
        .Field("btnDebug", &PopupHome::btnDebug)
        .Field("btnShopLockLevel", &PopupHome::btnShopLockLevel)
        .Field("btnRoomLockLevel", &PopupHome::btnRoomLockLevel)
        .Field("btnTaskLockLevel", &PopupHome::btnTaskLockLevel)
        .Field("btnShopMakeupLockLevel", &PopupHome::btnShopMakeupLockLevel)
        .Field("btnShopAccessoryLockLevel", &PopupHome::btnShopAccessoryLockLevel)
        .Field("btnLuckyWheel", &PopupHome::btnLuckyWheel)
        .Field("btnChallenge", &PopupHome::btnChallenge)
        .Field("btnLimitedEvent", &PopupHome::btnLimitedEvent)
        .Field("rankNotify", &PopupHome::rankNotify)
        .Field("shopNotify", &PopupHome::shopNotify)
        .Field("dailyNotify", &PopupHome::dailyNotify)
        .Field("luckyWheelNotify", &PopupHome::luckyWheelNotify)
        .Field("roomNotify", &PopupHome::roomNotify)
        .Field("taskNotify", &PopupHome::taskNotify)
        .Field("makeupNotify", &PopupHome::makeupNotify)
        .Field("limitedEventNotify", &PopupHome::limitedEventNotify)
        .Field("limitedEventSelector", &PopupHome::limitedEventSelector)
        .Field("eventItemCounter", &PopupHome::eventItemCounter)
        .Method("OnClickStart", &PopupHome::OnClickStart)
        .Method("OnClickSetting", &PopupHome::OnClickSetting)
        .Method("OnClickDailyReward", &PopupHome::OnClickDailyReward)
        .Method("OnClickLuckyWheel", &PopupHome::OnClickLuckyWheel)
        .Method("OnClickShop", &PopupHome::OnClickShop)
        .Method("OnClickMakeup", &PopupHome::OnClickMakeup)
        .Method("OnClickAccessory", &PopupHome::OnClickAccessory)
        .Method("OnClickChallenge", &PopupHome::OnClickChallenge)
        .Method("OnClickRoom", &PopupHome::OnClickRoom)
        .Method("OnClickTask", &PopupHome::OnClickTask)
        .Method("OnClickLimitedEvent", &PopupHome::OnClickLimitedEvent)
        .Method("OnClickDebug", &PopupHome::OnClickDebug);
}
ENGINE_TYPE(PopupHome, Popup)

void PopupHome::Setup() {
    const GameConfig& game = Tuning();
    const int level = Data::CurrentLevel();
    // The music changes at levelUnlockRoom: were it 10, level 9 would play BG_Home and level 10
    // BG_Home_After. This threshold is separate from levelUnlockBuild, which governs the room
    // button and its badge.
    if (auto* sound = SoundController::Instance())
        sound->PlayBackground(level < game.levelUnlockRoom ? SoundType::BG_Home : SoundType::BG_Home_After);
    // BeforeHide takes the bar down again, so the two calls belong together.
    ShowTopBar();

    // Each lock handle is checked on its own, so a button missing from the scene is skipped and
    // the others still get their level.
    if (auto* lock = btnLuckyWheel.Get()) lock->Setup(game.levelUnlockLuckyWheel);
    if (auto* lock = btnChallenge.Get()) lock->Setup(game.levelUnlockChallenge);
    if (auto* lock = btnShopLockLevel.Get()) lock->Setup(game.levelUnlockShop);
    if (auto* lock = btnRoomLockLevel.Get()) lock->Setup(game.levelUnlockBuild);
    if (auto* lock = btnTaskLockLevel.Get()) lock->Setup(game.levelUnlockTask);
    if (auto* lock = btnShopMakeupLockLevel.Get()) lock->Setup(game.levelUnlockShopMakeup);
    if (auto* lock = btnShopAccessoryLockLevel.Get()) lock->Setup(game.levelUnlockAccessory);

    // The badges are worked out afresh here because OnEnable's subscriptions last only while the
    // popup is enabled; a purchase or claim made outside that time would otherwise leave an old
    // badge standing.
    SetupRankNotify();
    SetupShopNotify();
    SetupDailyNotify();
    SetupRoomNotify();
    SetActive(btnDebug, game.isDebug);
    SetupTaskNotify();
    SetupMakeupNotify();
    SetupLimitedEventNotify();

    // Kept for Update, which must not light the wheel's badge while the wheel is locked. It
    // changes only here, so a level gained later counts from the next set-up.
    isUnlockLuckyWheel = level >= game.levelUnlockLuckyWheel;
}

// On until the player has given the leaderboard a name.
void PopupHome::SetupRankNotify() { SetActive(rankNotify, !Tamsel::GameService::AuthService::IsCompleteSetupName()); }

void PopupHome::SetupShopNotify() {
    // The level is tested first, so a locked shop shows no badge and the item list is not walked
    // for it. Coin changes and item unlocks both rerun this, since either can change the answer.
    SetActive(shopNotify, Data::CurrentLevel() >= Tuning().levelUnlockShop && EnableToBuyItemShop());
}

// Rerun by ClaimDailyRewardDone, so the claim has to be recorded before that event is raised, or
// the badge is worked out from the old state.
void PopupHome::SetupDailyNotify() { SetActive(dailyNotify, !Data::IsClaimedTodayDailyReward()); }

void PopupHome::SetupRoomNotify() {
    const RoomConfig* rooms = ConfigController::RoomConfig();
    // A missing room config means no badge. The null test has to stay ahead of the call that uses
    // the pointer.
    SetActive(roomNotify, Data::CurrentLevel() >= Tuning().levelUnlockBuild && rooms && rooms->IsEnableToBuyRoomItem());
}

void PopupHome::SetupTaskNotify() {
    const TaskConfig* tasks = ConfigController::TaskConfig();
    // The config decides whether a task deserves a badge; this adds the level gate and treats a
    // missing config as nothing to show. Completing and claiming a task both lead here.
    SetActive(taskNotify, Data::CurrentLevel() >= Tuning().levelUnlockTask && tasks && tasks->IsShowNotify());
}

void PopupHome::SetupMakeupNotify() {
    const MakeupConfig* makeup = ConfigController::MakeupConfig();
    // Gated like the task badge, and rerun by UnlockMakeupDone.
    SetActive(makeupNotify, Data::CurrentLevel() >= Tuning().levelUnlockShopMakeup && makeup && makeup->IsShowNotify());
}

// On for a reward the bells can buy now, else until the event screen has been opened once.
void PopupHome::SetupLimitedEventNotify() {
    // A missing selector and a selector with no active event end the same way: the pointer is null
    // and the badge goes off.
    LimitedEventConfig* event = limitedEventSelector ? limitedEventSelector->CurrentActiveLimitedEvent() : nullptr;
    if (!event) {
        SetActive(limitedEventNotify, false);
        return;
    }
    // Without a counter the player counts as having 0 bells, so a reward with a price above 0
    // cannot light the badge.
    const int bells = eventItemCounter ? eventItemCounter->Total() : 0;
    // One reward is enough. With 30 bells, an unclaimed reward costing 30 lights the badge, while
    // one costing 31 or a claimed one costing 10 does not. The return keeps the line after the
    // loop from overwriting that result.
    for (const LimitedEventItemData& reward : event->limitedEventItemsData)
        if (!reward.IsClaimed() && reward.BellCost() <= bells) {
            SetActive(limitedEventNotify, true);
            return;
        }
    SetActive(limitedEventNotify, !event->HaveAlreadyOpenedPopup());
}

// Stops at the first item that could be bought right now, and answers false without an item
// config. It looks only at coins and ownership; the shop's level is checked by SetupShopNotify.
bool PopupHome::EnableToBuyItemShop() {
    const ItemConfig* items = ConfigController::ItemConfig();
    if (!items) return false;
    const int coins = Data::CurrencyTotal();
    for (const ItemData& item : items->itemData) {
        // Owned items are dropped before the price checks, so a player who owns everything gets
        // false however many coins there are.
        if (item.IsUnlocked()) continue;
        // The price is inclusive: an item at 500 counts with exactly 500 coins.
        if (item.buyType == BuyType::BuyMoney && item.coin <= coins) return true;
        // Random items share one price from the tuning, and their own coin value is not read. The
        // price alone is not enough: at least one item of this kind must still be locked.
        if (item.buyType == BuyType::BuyRandom && coins >= Tuning().buyRandomSkinPinMoney) return true;
    }
    return false;
}

void PopupHome::Update() {
    // Written on every update, so a level change reaches the label without an event.
    if (auto* text = txtLevel.Get()) text->SetParameter("value", std::to_string(Data::CurrentLevel()));
    // A locked wheel has its badge forced off and its last spin is not read.
    if (!isUnlockLuckyWheel) {
        SetActive(luckyWheelNotify, false);
        return;
    }
    // A stamp that is no date reads as yesterday at midnight, so the wheel is ready then.
    const auto last = Data::LastLuckyWheelSpin();
    // Strictly more than twelve hours: after a spin at 08:00 the badge is still off at 20:00 sharp
    // and comes on just after. Testing it on each update lets it appear while the player stays on
    // the hub.
    SetActive(luckyWheelNotify, stored::Now() > last + std::chrono::hours(12));
}

void PopupHome::BeforeShow() {
    Popup::BeforeShow();
    // Done for every showing, because level, coins and claims may have moved on since the last
    // one.
    Setup();
}

void PopupHome::AfterShown() {
    Popup::AfterShown();
    if (auto* ads = AdsController::Instance()) ads->SetDataForOnAdPaidEvent("popup_home", "Story");
}

void PopupHome::BeforeHide() {
    Popup::BeforeHide();
    HideTopBar();
}

// Ties badges to the events that can change them. The wheel needs none, since Update polls it, and
// the limited event's badge is refreshed by the set-up and by its own button.
void PopupHome::OnEnable() {
    Observer::ClaimDailyRewardDone.Subscribe(this, &PopupHome::SetupDailyNotify);
    Observer::SetupRankDone.Subscribe(this, &PopupHome::SetupRankNotify);
    Observer::MoneyChangedDone.Subscribe(this, &PopupHome::SetupShopNotify);
    Observer::UnlockItemDone.Subscribe(this, &PopupHome::SetupShopNotify);
    Observer::UpgradeCompleted.Subscribe(this, &PopupHome::SetupRoomNotify);
    Observer::TaskCompleted.Subscribe(this, &PopupHome::SetupTaskNotify);
    Observer::TaskClaimed.Subscribe(this, &PopupHome::SetupTaskNotify);
    Observer::UnlockMakeupDone.Subscribe(this, &PopupHome::SetupMakeupNotify);
    // Imported data can change the level and everything the badges depend on, so the whole set-up
    // runs instead of a single check.
    Observer::ImportDataSucceed.Subscribe(this, &PopupHome::Setup);
}

// Mirrors OnEnable event for event. An event added there needs its line here too, or its handler
// stays subscribed while the popup is disabled.
void PopupHome::OnDisable() {
    Observer::ClaimDailyRewardDone.UnsubscribeAll(*this);
    Observer::SetupRankDone.UnsubscribeAll(*this);
    Observer::MoneyChangedDone.UnsubscribeAll(*this);
    Observer::UnlockItemDone.UnsubscribeAll(*this);
    Observer::UpgradeCompleted.UnsubscribeAll(*this);
    Observer::TaskCompleted.UnsubscribeAll(*this);
    Observer::TaskClaimed.UnsubscribeAll(*this);
    Observer::UnlockMakeupDone.UnsubscribeAll(*this);
    Observer::ImportDataSucceed.UnsubscribeAll(*this);
}

void PopupHome::OnClickStart() {
    FirebaseController::ButtonClick("home", "tap_to_play");
    PlayClickSound();
    if (auto* popups = Popups()) {
        // Hiding comes before showing; the other way round, HideAll would also take down the
        // transition just opened.
        popups->HideAll();
        popups->Show<PopupTransition>();
    }
}

void PopupHome::OnClickSetting() {
    FirebaseController::ButtonClick("home", "setting");
    PlayClickSound();
    if (auto* popups = Popups()) popups->Show<PopupSetting>();
}

void PopupHome::OnClickDailyReward() {
    FirebaseController::ButtonClick("home", "daily_reward");
    PlayClickSound();
    // Raised before the popup is requested, and also when there is no controller to show it.
    Observer::OpenPopupDailyReward.Raise();
    if (auto* popups = Popups()) popups->Show<PopupDailyReward>();
}

void PopupHome::OnClickLuckyWheel() {
    FirebaseController::ButtonClick("home", "lucky_wheel");
    auto* popups = Popups();
    PlayClickSound();
    // The click is logged and heard even without a controller; only the change of screen is
    // skipped.
    if (!popups) return;
    popups->HideAll();
    popups->Show<PopupLuckyWheel>();
}

void PopupHome::OnClickTask() {
    FirebaseController::ButtonClick("home", "task");
    PlayClickSound();
    if (auto* popups = Popups()) popups->Show<PopupTask>();
}

void PopupHome::OnClickDebug() {
    PlayClickSound();
    if (auto* popups = Popups()) popups->Show<PopupDebug>();
}

void PopupHome::OnClickLimitedEvent() {
    FirebaseController::ButtonClick("home", "limited_event");
    auto* popups = Popups();
    if (popups) popups->HideAll();
    PlayClickSound();
    if (popups) popups->Show<PopupLimitedEvent>();
    LimitedEventConfig* event = limitedEventSelector ? limitedEventSelector->CurrentActiveLimitedEvent() : nullptr;
    // The first click marks the event as opened, which removes one of the two reasons for its
    // badge. No Observer event covers this, so the badge is worked out again at once; it stays lit
    // if a reward is affordable.
    if (event && !event->HaveAlreadyOpenedPopup()) {
        event->SetHaveAlreadyOpenedPopup(true);
        SetupLimitedEventNotify();
    }
}

void PopupHome::OnClickChallenge() {
    FirebaseController::ButtonClick("home", "challenge");
    auto* popups = Popups();
    if (popups) popups->HideAll();
    PlayClickSound();
    if (popups) popups->Show<PopupChallenge>();
}

void PopupHome::OnClickRoom() {
    PlayClickSound();
    FirebaseController::ButtonClick("home", "room", "");
    auto* popups = Popups();
    if (popups) popups->HideAll();
    // The room is prepared between hiding the old popups and showing PopupRoom, so the popup's own
    // show steps run after the room set-up.
    if (auto* rooms = RoomController::Instance()) rooms->SetupForRoom(kRoomCameraSeconds);
    if (popups) popups->Show<PopupRoom>();
}

namespace {

/// Leaves home for one of the wardrobe screens, which stand over the shop's own backdrop.
template <class Screen> void OpenWardrobeScreen(const char* analyticsName, bool withTopBar) {
    FirebaseController::ButtonClick("home", analyticsName);
    PlayClickSound();
    auto* popups = Popups();
    // Leaving here also skips the environment switch below, so the hub does not end up standing in
    // front of the shop's surroundings.
    if (!popups) return;
    popups->HideAll();
    // PopupUI has to follow HideAll, which would otherwise hide it again.
    if (withTopBar) popups->Show<PopupUI>();
    popups->Show<Screen>();
    if (GameManager* flow = GameManager::Instance()) flow->SwitchEnvironment(GameEnvironment::Shop);
}

} // namespace

// Outfits and accessories come with PopupUI, makeup without it; otherwise the three take the same
// path.
void PopupHome::OnClickShop() { OpenWardrobeScreen<PopupShop>("shop_outfit_pin", true); }
void PopupHome::OnClickMakeup() { OpenWardrobeScreen<PopupMakeup>("shop_makeup", false); }
void PopupHome::OnClickAccessory() { OpenWardrobeScreen<PopupAccessory>("shop_accessories", true); }

} // namespace game
