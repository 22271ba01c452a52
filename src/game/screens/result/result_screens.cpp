/*
 * Ends a level: pays its coins, fills the gift bar, times the way on to the next level, and
 * handles replay or skip after a loss. Showing the win screen starts a chain of bar fill, buttons
 * and, on a full bar, the gift; a press then pays at once and moves on two seconds later. One
 * tween handle carries these steps in turn, so a press can cancel what is pending. The arrow
 * pushes a zone's multiplier into the button text on entering it, and the screen asks for it again
 * when paying. Ad and next-frame callbacks hold a handle to their screen and check it when they
 * run.
 */
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/feedback/money_handler.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/levels/puzzle/level_puzzle.h"
#include "game/screens/popup_controller.h"
#include "game/screens/result/bonus_arrow.h"
#include "game/screens/result/popup_gift.h"
#include "game/screens/result/popup_lose.h"
#include "game/screens/result/popup_win.h"
#include "game/screens/screen_actions.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/limited_event.h"
#include "game/state/observer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

/// Coins paid from a screen fly from the object that paid them.
void PayFrom(const engine::Handle<engine::Object>& from, int amount) {
    // The start point is set before the total changes, so whatever reacts to the new total already
    // finds it. Without a handler or a live object the coins are still paid, just without a new
    // start point.
    if (auto* money = MoneyHandler::Instance())
        if (const engine::Object* o = from.Get()) money->SetFrom(o->transform().Position());
    Data::SetCurrencyTotal(Data::CurrencyTotal() + amount);
}

} // namespace

// The win screen.

void PopupWin::Describe(engine::Type<PopupWin>& type) {
    // Fields and click methods are registered under string names, so renaming a member here
    // without its string, or the reverse, changes what outside data can refer to. totalMoney is
    // not registered; it comes from SetupMoneyWin.
    type.Field("background", &PopupWin::background)
        .Field("processBar", &PopupWin::processBar)
        .Field("textPercentGift", &PopupWin::textPercentGift)
        .Field("giftSkeleton", &PopupWin::giftSkeleton)
        .Field("bonusArrowHandler", &PopupWin::bonusArrowHandler)
        .Field("btnRewardAds", &PopupWin::btnRewardAds)
        .Field("btnTapToContinue", &PopupWin::btnTapToContinue)
        .Field("textValueRewardAds", &PopupWin::textValueRewardAds)
        .Field("textMoneyWin", &PopupWin::textMoneyWin)
        .Field("eventItemCounter", &PopupWin::eventItemCounter)
        .Field("limitedEventItemCounterText", &PopupWin::limitedEventItemCounterText)
        .Field("enableBackground", &PopupWin::enableBackground)
        .Method("OnClickContinue", &PopupWin::OnClickContinue)
        .Method("OnClickAdsReward", &PopupWin::OnClickAdsReward);
}
ENGINE_TYPE(PopupWin, Popup)

int PopupWin::MoneyWin() { return LevelController::Game().winLevelMoney; }

// Must run before the screen is shown, because BeforeShow writes totalMoney into its text. With a
// bonus of 30 and winLevelMoney of 50 the total is 80, and calling it again replaces the total
// instead of adding to it.
void PopupWin::SetupMoneyWin(int bonusMoney) { totalMoney = bonusMoney + MoneyWin(); }

void PopupWin::BeforeShow() {
    Popup::BeforeShow();
    Observer::OnShowPopupWin.Raise();
    ShowTopBar();
    SetActive(background, enableBackground);
    // Neither button can be pressed while the bar fills; the completion step in SetPercent brings
    // them back.
    HideButtons();
    // An earlier showing may have left the arrow stopped by a claimed reward.
    if (auto* arrow = bonusArrowHandler.Get()) arrow->ResumeMoving();
    if (auto* text = textMoneyWin.Get()) text->text = "+" + std::to_string(totalMoney);
    // One credit however many items the level caught: the pending mark is a single flag.
    if (eventItemCounter && eventItemCounter->IsPendingClaimAfterLevel()) {
        eventItemCounter->SetTotal(eventItemCounter->Total() + 1);
        // Clearing the mark keeps the next showing from crediting the same item again.
        eventItemCounter->SetIsPendingClaimAfterLevel(false);
        if (auto* text = limitedEventItemCounterText.Get()) text->text = std::to_string(eventItemCounter->total);
    }

    PlayGiftIdle();
    const int stored = Data::GiftProgressAmount();
    // The bar is put at the old progress first, since SetPercent animates from whatever fill it
    // finds there.
    if (auto* bar = processBar.Get()) bar->fillAmount = std::clamp(static_cast<float>(stored) / 100.0f, 0.0f, 1.0f);
    ShowPercentText(static_cast<float>(stored) / 100.0f, 0.1f);
    const int amount = stored + LevelController::Game().giftIncreasingPercent;
    // Progress is stored before the animation, so closing the screen halfway through the fill
    // loses nothing. From 80 with a step of 25 the amount is 105: the bar runs to 100, the gift
    // opens, and the stored value becomes 0, so the 5 left over is not carried on.
    Data::SetGiftProgressAmount(amount);
    SetPercent(static_cast<float>(amount));
    // Only the stored value is reset. percent_ stays at 100, which is what the end of the bar
    // animation tests before opening the gift.
    if (amount >= 100) Data::SetGiftProgressAmount(0);
}

void PopupWin::BeforeHide() {
    Popup::BeforeHide();
    // Whoever wants the backdrop has to ask for it again before each showing.
    enableBackground = false;
    HideTopBar();
}

// The bar, delay and gift callbacks capture a bare this, so they must not outlive the active
// screen. Killing sequence_ also cancels a step to the next level that is still in its two-second
// wait.
void PopupWin::OnDisable() {
    sequence_.Kill();
    giftTween_.Kill();
}

void PopupWin::Update() {
    // Rewritten each frame from the same product that GetRewardAds pays, so the button shows the
    // current offer: 80 coins under a zone of 3 read 240.
    if (auto* text = textValueRewardAds.Get()) text->text = std::to_string(totalMoney * Multiplier());
}

int PopupWin::Multiplier() const {
    const BonusArrowHandler* arrow = bonusArrowHandler.Get();
    // With no arrow the factor is 1, so the reward button pays the plain total rather than
    // nothing.
    return arrow ? arrow->CurrentMultiplier() : 1;
}

void PopupWin::UpdateTextValueReward(int multipleBonus) {
    if (auto* text = textValueRewardAds.Get()) text->text = std::to_string(multipleBonus * totalMoney);
}

void PopupWin::ShowPercentText(float fill, float bias) const {
    // The bias lifts a fill that falls just short of a whole percent before rounding down: 0.2899
    // gives 28.99, which reads 28% with no bias and 29% with 0.1.
    if (auto* text = textPercentGift.Get())
        text->text = std::to_string(static_cast<int>(std::floor(fill * 100.0f + bias))) + "%";
}

void PopupWin::HideButtons() const {
    SetActive(btnRewardAds, false);
    SetActive(btnTapToContinue, false);
}

void PopupWin::SetPercent(float value) {
    percent_ = std::clamp(value, 0.0f, 100.0f);
    // Stops an earlier fill or button delay, which would otherwise go on writing to the same bar
    // or show a button too early.
    sequence_.Kill();
    // The tween holds a handle, not a pointer, so an image destroyed during the fill is skipped
    // while the text still counts.
    engine::Handle<engine::Image> bar = processBar;
    const float from = bar ? bar->fillAmount : 0.0f;
    sequence_ = Tweens()
                    .Value(from, percent_ / 100.0f, kBarSeconds,
                           [this, bar](float f) {
                               if (engine::Image* image = bar.Get()) image->fillAmount = f;
                               ShowPercentText(f, 0.1f);
                           })
                    .OnComplete([this] {
                        // The multiplied offer appears as soon as the bar stops; the plain
                        // continue follows a second later. The delay takes over sequence_, so a
                        // press on the first button can still cancel the second one's arrival.
                        SetActive(btnRewardAds, true);
                        sequence_ = Timers().After(kContinueDelay, [this] { SetActive(btnTapToContinue, true); });
                        if (percent_ >= 100.0f) OpenGift();
                    });
}

void PopupWin::PlayGiftIdle() {
    // Both the idle swing and the opening punch live in giftTween_, so the box has one animation
    // at a time.
    giftTween_.Kill();
    engine::Transform* box = giftSkeleton.Get();
    if (!box) return;
    // A punch or swing cut short leaves the box at an odd size or angle, so both are reset before
    // the new swing. It then goes from 0 to 8 degrees and back, 0.6 seconds each way, until
    // killed.
    box->SetLocalScale(engine::vec3(1));
    box->SetLocalEulerAngles(engine::vec3(0));
    giftTween_ = Tweens()
                     .Rotate(*box, engine::vec3(0, 0, 8), 0.6f)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(-1, engine::LoopType::Yoyo);
}

void PopupWin::OpenGift() {
    giftTween_.Kill();
    engine::Transform* box = giftSkeleton.Get();
    // Captures nothing, so it can run after the punch even if this screen has gone by then.
    auto showGift = [] {
        if (auto* popups = PopupController::Instance()) popups->Show<PopupGift>();
    };
    // A missing box costs only the animation; the gift screen still opens.
    if (!box) {
        showGift();
        return;
    }
    // The idle swing was stopped at some angle between 0 and 8 degrees, so the box is set upright
    // before it is punched.
    box->SetLocalEulerAngles(engine::vec3(0));
    giftTween_ = Tweens().PunchScale(*box, engine::vec3(0.45f), 0.7f, 8, 0.6f).OnComplete(showGift);
}

// Moves only the bar, its text and the box. The stored progress was already set to 0 in
// BeforeShow, so nothing is saved here.
void PopupWin::ClearProgress() {
    engine::Handle<engine::Image> bar = processBar;
    const float from = bar ? bar->fillAmount : 0.0f;
    PlayGiftIdle();
    Tweens().Value(from, 0.0f, kClearSeconds, [this, bar](float f) {
        if (engine::Image* image = bar.Get()) image->fillAmount = f;
        ShowPercentText(f, 0.0f);
    });
}

namespace {
constexpr const char* kPlacementLose = "popup_lose";

std::string PlayMode() {
    const GameManager* flow = GameManager::Instance();
    // Without a game manager the ad data still gets a mode, "Story".
    return flow ? flow->playMode : "Story";
}

// Call after PayFrom: the balance sent is read here and has to include the amount. With 100 coins
// and a payment of 80, it reports 80 earned and a balance of 180.
void ReportEarning(int amount, const char* itemType, const char* sourceId) {
    FirebaseController::OnEarnMoney("story", Data::CurrentLevel(), "coin", amount, Data::CurrencyTotal(), "win",
                                    itemType);
    FirebaseController::OnEarnMoney2("level_story", sourceId, "coin", std::to_string(amount));
}
} // namespace

// Continue pays the total, and once the coins have flown the ad policy may show an interstitial before the
// next level.
void PopupWin::OnClickContinue() {
    // Drops any pending step that would show a button again after HideButtons; with both hidden,
    // the total cannot be claimed a second time during the wait.
    sequence_.Kill();
    HideButtons();
    PlayClickSound();
    PayFrom(btnTapToContinue, totalMoney);
    ReportEarning(totalMoney, "free", "earn_level_story_win_free_reward");
    // The step on to the next level runs at the head of a frame (see GoNext), the screens' hiding with it.
    sequence_ = Timers().After(kNextDelay, [self = engine::Handle<PopupWin>(this)] {
        GameManager::AtStartOfNextFrame([self] {
            if (PopupWin* win = self.Get()) win->OnNext();
        });
    });
}

void PopupWin::OnNext() {
    // The screens are hidden before the interstitial is offered, which is why GoNext is later told
    // not to hide them.
    if (auto* popups = PopupController::Instance()) popups->HideAll();
    auto next = [self = engine::Handle<PopupWin>(this)] {
        PlayClickSound();
        FirebaseController::OnAdsComplete("interstitial_level_story_win_next_level");
        if (PopupWin* win = self.Get()) win->GoNext(false);
    };
    AdsController* ads = AdsController::Instance();
    // With no ads controller the flow must still move on, so the same step runs directly.
    if (!ads) {
        next();
        return;
    }
    ads->SetDataForOnAdPaidEvent("popup_win", PlayMode());
    ads->ShowInterstitial(next);
}

// The multiplier pays after a watched rewarded video; testers get it at once.
void PopupWin::OnClickAdsReward() {
    PlayClickSound();
    // The tester path skips the ad but raises ClaimReward after the payment, in the same order as
    // the video path.
    if (Data::IsTesting()) {
        GetRewardAds();
        Observer::ClaimReward.Raise();
        return;
    }
    AdsController* ads = AdsController::Instance();
    // Without an ads controller the press pays nothing, and the buttons stay, so a plain continue
    // is still possible.
    if (!ads) return;
    ads->SetDataForOnAdPaidEvent("popup_win", PlayMode());
    // Stopped before the video starts, because the multiplier is read only when the reward
    // arrives; a moving arrow would pay a different zone from the one the player chose.
    if (auto* arrow = bonusArrowHandler.Get()) arrow->StopMoving();
    const engine::Handle<PopupWin> self(this);
    // Undoes the stop above. Without it the arrow would stay on one zone and every later press
    // would offer that same multiplier.
    auto again = [self] {
        if (PopupWin* win = self.Get())
            if (auto* arrow = win->bonusArrowHandler.Get()) arrow->ResumeMoving();
    };
    ads->ShowRewardAds(
        [self] {
            // Only the payment needs the screen to be alive; the event and the log go out either
            // way.
            if (PopupWin* win = self.Get()) win->GetRewardAds();
            Observer::ClaimReward.Raise();
            FirebaseController::OnAdsComplete("reward_level_story_win_bonus_ads");
        },
        {}, again, again);
}

void PopupWin::GetRewardAds() {
    // Read once, before anything else changes, so the amount paid and the amount reported agree:
    // 80 coins at 3 give 240 for both.
    const int paid = Multiplier() * totalMoney;
    if (auto* arrow = bonusArrowHandler.Get()) arrow->StopMoving();
    HideButtons();
    // The reward button shows a second before the continue button, so that delay may still be
    // running; left alive, it would bring continue back after the payment.
    sequence_.Kill();
    PayFrom(btnRewardAds, paid);
    ReportEarning(paid, "ads", "earn_level_story_win_ads_reward");
    // Goes straight to GoNext instead of OnNext, so no interstitial follows a rewarded video.
    sequence_ = Timers().After(kNextDelay, [self = engine::Handle<PopupWin>(this)] {
        GameManager::AtStartOfNextFrame([self] {
            if (PopupWin* win = self.Get()) win->GoNext(false);
        });
    });
}

// Run at the head of a frame: the next level then starts and she takes her first pose before it is ever drawn, and
// the win screen stays up until that frame, so the player never sees a level half set up nor the won one bare.
void PopupWin::GoNext(bool hidePopups) {
    if (hidePopups)
        if (auto* popups = PopupController::Instance()) popups->HideAll();
    // Raised before the flow moves on, so listeners hear it while the step to the next level has
    // yet to begin.
    Observer::HideResultSceneNextWin.Raise();
    if (auto* flow = GameManager::Instance()) flow->CheckShowIntroWhenNextLevelInPopupWin();
}

// The multiplier arrow and its zones.

void AreaItem::Describe(engine::Type<AreaItem>& type) {
    type.Field("text", &AreaItem::text)
        .Field("activeColor", &AreaItem::activeColor)
        .Field("inactiveColor", &AreaItem::inactiveColor)
        .Field("multiBonus", &AreaItem::multiBonus);
}
ENGINE_TYPE(AreaItem, engine::Component)

void AreaItem::Activate() {
    if (auto* label = text.Get()) label->color = activeColor;
}

void AreaItem::Inactivate() {
    if (auto* label = text.Get()) label->color = inactiveColor;
}

void BonusArrowHandler::Describe(engine::Type<BonusArrowHandler>& type) {
    type.Field("rotationSpeed", &BonusArrowHandler::rotationSpeed)
        .Field("popupWin", &BonusArrowHandler::popupWin)
        .Field("isClockwise", &BonusArrowHandler::isClockwise)
        .Field("isRotating", &BonusArrowHandler::isRotating)
        .Field("areas", &BonusArrowHandler::areas);
}
ENGINE_TYPE(BonusArrowHandler, engine::Component)

int BonusArrowHandler::CurrentMultiplier() const {
    const AreaItem* area = currentAreaItem.Get();
    // Before the arrow has entered its first zone the multiplier is 1.
    return area ? area->MultiBonus() : 1;
}

void BonusArrowHandler::EnterArea(AreaItem& area) {
    // The old zone is dimmed before the new one is lit, so entering the same zone twice still
    // leaves it lit.
    if (AreaItem* previous = currentAreaItem.Get()) previous->Inactivate();
    currentAreaItem = area;
    area.Activate();
    if (PopupWin* win = popupWin.Get()) win->UpdateTextValueReward(area.MultiBonus());
}

// Picks the zone whose up direction is closest to the arrow's by dot product. At 270 degrees the
// arrow points straight up and matches a zone turned by 0; at 315 it points up and left and
// matches a zone turned by 45. Returns null only when no zone is alive.
AreaItem* BonusArrowHandler::AreaUnderArrow() const {
    // At 0 degrees the arrow points along -x; a zone faces along its own up. Both turn about the forward axis.
    const float a = glm::radians(transform().EulerAngles().z);
    const engine::vec2 pointing(-std::cos(a), -std::sin(a));
    AreaItem* best = nullptr;
    // Lower than any dot product of two unit vectors, which lies in -1 to 1, so the first live
    // zone is taken even when it faces the opposite way. On a tie the earlier zone stays.
    float bestDot = -2;
    for (const auto& handle : areas) {
        AreaItem* area = handle.Get();
        if (!area) continue;
        const float b = glm::radians(area->transform().EulerAngles().z);
        const float dot = -std::sin(b) * pointing.x + std::cos(b) * pointing.y;
        if (dot > bestDot) {
            bestDot = dot;
            best = area;
        }
    }
    return best;
}

// Swings the arrow through the upper half circle, 180 to 360 degrees, then looks up the zone at
// its new angle. Between the ends neither test below applies and the direction is kept.
void BonusArrowHandler::Step(float deltaTime) {
    if (!isRotating) return;
    float angle = std::fmod(transform().EulerAngles().z, 360.0f);
    // fmod keeps the sign, so -30 becomes 330 and the range tests can work on 0 to 360.
    if (angle < 0) angle += 360.0f;
    // The arrow turns back after passing an end. Falling to 178 makes it climb again, and rising
    // past 360 to 2 makes it fall. At exactly 90 both tests hold and the second one wins.
    if (angle >= 90.0f && angle <= 180.0f) isClockwise = false;
    if (angle >= 0.0f && angle <= 90.0f) isClockwise = true;
    // A rotationSpeed of 1 is 90 degrees a second, so one sweep of the half circle takes two
    // seconds at any frame rate.
    const float turn = deltaTime * 90.0f * rotationSpeed;
    transform().Rotate(engine::vec3(0, 0, isClockwise ? -turn : turn));
    // Zones are entered on a change only, so colours and text are not rewritten each frame. If no
    // zone is found, the last one keeps counting.
    if (AreaItem* area = AreaUnderArrow(); area && area != currentAreaItem.Get()) EnterArea(*area);
}

void BonusArrowHandler::Update() { Step(engine::Clock::Main().DeltaTime()); }

// The lose screen.

void PopupLose::Describe(engine::Type<PopupLose>& type) {
    type.Field("background", &PopupLose::background)
        .Field("BtnSkip", &PopupLose::BtnSkip)
        .Field("enableBackground", &PopupLose::enableBackground)
        .Method("OnClickReplay", &PopupLose::OnClickReplay)
        .Method("OnClickSkipAds", &PopupLose::OnClickSkipAds);
}
ENGINE_TYPE(PopupLose, Popup)

void PopupLose::BeforeShow() {
    Popup::BeforeShow();
    // The same screen can be shown again, so the mark of the last press has to be cleared or both
    // buttons would stay dead.
    chosen_ = false;
    Observer::OnShowPopupLose.Raise();
    ShowTopBar();
    SetActive(background, enableBackground);
    SetActive(BtnSkip, !InDatingGroupLevel());
}

void PopupLose::BeforeHide() {
    Popup::BeforeHide();
    enableBackground = false;
    HideTopBar();
}

void PopupLose::AfterShown() {
    Popup::AfterShown();
    if (auto* ads = AdsController::Instance()) ads->SetDataForOnAdPaidEvent(kPlacementLose, PlayMode());
}

// The replay may first show an interstitial; the level restarts once it is gone (at once when none may show).
void PopupLose::OnClickReplay() {
    if (chosen_) return;
    // Set at the press, before the interstitial, because a replay goes ahead whatever the ad does.
    // The skip sets it only once its reward is given.
    chosen_ = true;
    FirebaseController::LogEvent("TRACKING_REPLAY_ON_LOSE");
    Observer::ClickReplay.Raise();
    auto replay = [self = engine::Handle<PopupLose>(this)] {
        // The screen is hidden if it still exists, but the restart below does not depend on it.
        if (PopupLose* lose = self.Get()) lose->Hide();
        PlayClickSound();
        FirebaseController::OnAdsComplete("interstitial_level_story_lose_replay");
        if (auto* flow = GameManager::Instance()) flow->ReplayGame();
    };
    AdsController* ads = AdsController::Instance();
    if (!ads) {
        replay();
        return;
    }
    ads->SetDataForOnAdPaidEvent(kPlacementLose, PlayMode());
    ads->ShowInterstitial(replay);
}

// The skip is a rewarded video's reward: closing the video without it leaves the screen as it was.
void PopupLose::OnClickSkipAds() {
    // Only tested here, not set: a video closed early must leave both buttons working.
    if (chosen_) return;
    PlayClickSound();
    auto skip = [self = engine::Handle<PopupLose>(this)] {
        PopupLose* lose = self.Get();
        // Tested again when the reward arrives, so a replay chosen in the meantime, or a second
        // reward, does not skip as well.
        if (!lose || lose->chosen_) return;
        lose->chosen_ = true;
        lose->Hide();
        FirebaseController::LogEvent("TRACKING_SKIP_ON_LOSE");
        // The level being left is announced before NextLevel moves on, while the controller still
        // refers to it. Each of the two types has its own event and its own current level; other
        // types raise none.
        if (const LevelController* levels = LevelController::Instance()) {
            if (levels->TypeLevelCurrent() == TypeLevel::Korvanel) {
                if (Level* level = levels->currentLevel.Get()) Observer::OnSkipLevelWhenLose.Raise(*level);
            } else if (levels->TypeLevelCurrent() == TypeLevel::Veskar1) {
                if (LevelPuzzle* puzzle = levels->currentLevelPuzzle.Get())
                    Observer::OnSkipLevelPuzzleWhenLose.Raise(*puzzle);
            }
        }
        if (auto* flow = GameManager::Instance()) flow->NextLevel();
        FirebaseController::OnAdsComplete("reward_level_story_lose_skip_level");
    };
    AdsController* ads = AdsController::Instance();
    // Without an ads controller the skip is granted at once, whereas the win screen's multiplier
    // pays nothing in that case.
    if (!ads) {
        skip();
        return;
    }
    ads->SetDataForOnAdPaidEvent(kPlacementLose, PlayMode());
    ads->ShowRewardAds(skip);
}

void PopupReplayLevelSelect::Describe(engine::Type<PopupReplayLevelSelect>& type) {
    type.Method("OnClickReplayLevel", &PopupReplayLevelSelect::OnClickReplayLevel);
}
ENGINE_TYPE(PopupReplayLevelSelect, Popup)

void PopupReplayLevelSelect::OnClickReplayLevel() {
    // Restarts directly, without offering an interstitial first as the lose screen's replay does.
    Observer::ClickReplay.Raise();
    if (auto* flow = GameManager::Instance()) flow->ReplayGame();
}

} // namespace game
