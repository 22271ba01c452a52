/*
 * Collects a hair style part by part, or gives coins when there is no style to offer. Once
 * ShowContainer is called, the panel grows in, the bar fills by one part, and the buttons for the
 * new state appear. A rewarded video adds one more part before the player leaves. All the waits
 * and fills share one tween handle and follow each other through completion callbacks, and either
 * way out hides the screen and tells the flow that the level is won.
 */
#include "game/screens/rewards/popup_collect_hair.h"

#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/screens/screen_actions.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/makeup_config.h"
#include "game/state/observer.h"

#include <string>

namespace game {

void PopupCollectHair::Describe(engine::Type<PopupCollectHair>& type) {
    type.Field("container", &PopupCollectHair::container)
        .Field("hairGift", &PopupCollectHair::hairGift)
        .Field("coinGift", &PopupCollectHair::coinGift)
        .Field("icon", &PopupCollectHair::icon)
        .Field("progress", &PopupCollectHair::progress)
        .Field("progressText", &PopupCollectHair::progressText)
        .Field("coinText", &PopupCollectHair::coinText)
        .Field("btnAds", &PopupCollectHair::btnAds)
        .Field("btnTapToContinue", &PopupCollectHair::btnTapToContinue)
        .Field("btnClaim", &PopupCollectHair::btnClaim)
        .Method("OnClickWatchAds", &PopupCollectHair::OnClickWatchAds)
        .Method("OnClickTapToContinue", &PopupCollectHair::OnClickTapToContinue)
        .Method("OnClickClaim", &PopupCollectHair::OnClickClaim);
}
ENGINE_TYPE(PopupCollectHair, Popup)

void PopupCollectHair::BeforeShow() {
    Popup::BeforeShow();
    Setup();
}

void PopupCollectHair::OnDisable() {
    Popup::OnDisable();
    // The pending callbacks capture a bare this. A fill stopped here has not been counted yet,
    // because the part is saved when the animation ends.
    sequence_.Kill();
}

void PopupCollectHair::Setup() {
    const MakeupConfig* makeups = ConfigController::MakeupConfig();
    // Null means the coin reward, whether the config is missing or has no hair to give. The choice
    // is kept until the next Setup.
    makeupData_ = makeups ? makeups->GetHairGift() : nullptr;
    SetupDefault();
}

void PopupCollectHair::SetupDefault() {
    // All buttons start hidden; they return once the reward is revealed and any fill has finished,
    // so nobody can leave halfway through a part.
    SetActive(container, false);
    SetActive(hairGift, false);
    SetActive(coinGift, false);
    SetActive(btnAds, false);
    SetActive(btnTapToContinue, false);
    SetActive(btnClaim, false);
    if (engine::Text* text = coinText.Get()) text->text = std::to_string(LevelController::Game().fullSkinCoin);
}

void PopupCollectHair::SetFill(float fill) {
    if (engine::Image* bar = progress.Get()) bar->fillAmount = fill;
}

void PopupCollectHair::SetPartsText(int parts) {
    if (engine::Text* text = progressText.Get()) text->text = std::to_string(parts) + "/" + std::to_string(kParts);
}

// Runs after the new part has been saved, so IsUnlocked reflects it. An unlocked style leaves
// claim as the only choice; otherwise the player may continue and, if withVideo is set, watch for
// another part.
void PopupCollectHair::ShowButtonsAfterPart(bool withVideo) {
    if (makeupData_ && makeupData_->IsUnlocked()) {
        SetActive(btnClaim, true);
        return;
    }
    if (withVideo) SetActive(btnAds, true);
    SetActive(btnTapToContinue, true);
}

void PopupCollectHair::ShowContainer() {
    engine::Object* panel = container.Get();
    if (!panel) return;
    panel->SetActive(true);
    panel->transform().SetLocalScale(engine::vec3(kRevealScale));
    // The top bar comes in when the panel has reached full size, for both kinds of reward.
    Tweens().Scale(panel->transform(), 1.0f, kStepSeconds).OnComplete([] { ShowTopBar(); });
    // Coins have no parts to fill, so claim is available at once and the bar is left alone.
    if (!makeupData_) {
        SetActive(coinGift, true);
        SetActive(btnClaim, true);
        return;
    }
    SetActive(hairGift, true);
    const int parts = makeupData_->NumberPart();
    if (engine::Image* picture = icon.Get()) {
        picture->sprite = makeupData_->icon;
        picture->SetNativeSize();
    }
    SetPartsText(parts);
    // Shows the progress from before this showing, which is where the fill then starts.
    SetFill(static_cast<float>(parts) / kParts);
    // Waits as long as the panel takes to grow, then adds this showing's part. That part counts as
    // an earning, and the video offer follows it.
    sequence_ = Timers().After(kStepSeconds, [this] { FillToNextPart(true, [this] { ShowButtonsAfterPart(true); }); });
}

// Animates the bar by one part, then saves it and calls then. With kParts at 4 and one part owned,
// the bar runs from 0.25 to 0.5 and the text becomes 2/4. With no style chosen it returns at once
// and then is not called.
void PopupCollectHair::FillToNextPart(bool logEarn, std::function<void()> then) {
    if (!makeupData_) return;
    const int parts = makeupData_->NumberPart();
    sequence_ = Tweens()
                    .Value(static_cast<float>(parts) / kParts, static_cast<float>(parts + 1) / kParts, kStepSeconds,
                           [this](float f) { SetFill(f); })
                    .OnComplete([this, parts, logEarn, then = std::move(then)] {
                        // The choice may have been made anew while the bar was moving, so it is
                        // tested again.
                        if (!makeupData_) return;
                        // Uses the count captured at the start, so the saved number matches where
                        // the bar stopped.
                        makeupData_->SetNumberPart(parts + 1);
                        // The test is for equality, so completion is announced at the step that
                        // reaches the last part.
                        if (parts + 1 == kParts) {
                            // Only the part of a showing is an earning; a video's part is logged as the ad.
                            if (logEarn)
                                FirebaseController::EarnSkin(engine::EnumName(makeupData_->type), "collect_hair",
                                                             makeupData_->Identity());
                            Observer::CollectHairComplete.Raise();
                        }
                        SetPartsText(parts + 1);
                        // Comes last because it may decide on the buttons from the count just
                        // saved, or start a new timer in sequence_.
                        then();
                    });
}

void PopupCollectHair::OnClickWatchAds() {
    PlayClickSound();
    AdsController* ads = AdsController::Instance();
    if (!ads) return;
    ads->SetDataForOnAdPaidEvent("popup_collect_hair", "Story");
    const engine::Handle<PopupCollectHair> self(this);
    ads->ShowRewardAds([self] {
        PopupCollectHair* screen = self.Get();
        // If the screen has gone by the time the video ends, the whole callback is dropped,
        // including its log.
        if (!screen) return;
        Observer::PurchaseSucceed.Raise();
        screen->UpdateProgress();
        FirebaseController::OnAdsComplete("reward_collect_hair_get_ads");
    });
}

void PopupCollectHair::UpdateProgress() {
    // Hidden during the fill, so a second video or an exit cannot cut it short.
    SetActive(btnAds, false);
    SetActive(btnTapToContinue, false);
    SetActive(btnClaim, false);
    // Passes false so that completing the style is not logged as an earning. After one more pause
    // the buttons return without the video, which limits a showing to one extra part.
    FillToNextPart(false,
                   [this] { sequence_ = Timers().After(kStepSeconds, [this] { ShowButtonsAfterPart(false); }); });
}

// Shared by continue and claim; the parts are already saved, so there is nothing to store here.
void PopupCollectHair::Leave() {
    Hide();
    if (GameManager* flow = GameManager::Instance()) flow->OnWinGame("Story");
}

void PopupCollectHair::OnClickTapToContinue() {
    PlayClickSound();
    Leave();
}

void PopupCollectHair::OnClickClaim() {
    PlayClickSound();
    Observer::PurchaseSucceed.Raise();
    Leave();
    // makeupData_ is still set after Leave, as hiding does not clear it. The style is only put on
    // here, while the coin reward is paid below.
    if (makeupData_) {
        makeupData_->SetIsEquipped(true);
        return;
    }
    const int coins = LevelController::Game().fullSkinCoin;
    // The total is raised first, so the balance reported next already contains the coins.
    Data::SetCurrencyTotal(Data::CurrencyTotal() + coins);
    FirebaseController::OnEarnMoney("story", Data::CurrentLevel(), "coin", coins, Data::CurrencyTotal(), "collect_hair",
                                    "free");
    FirebaseController::OnEarnMoney2("full_skin", "earn_full_skin_reward", "coin", std::to_string(coins));
}

} // namespace game
