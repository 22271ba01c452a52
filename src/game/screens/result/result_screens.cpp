#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/screens/popup_controller.h"
#include "game/screens/result/popup_lose.h"
#include "game/screens/result/popup_win.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/observer.h"

namespace game {

void PopupWin::Describe(engine::Type<PopupWin>& type) {
    type.Field("btnRewardAds", &PopupWin::btnRewardAds)
        .Field("btnTapToContinue", &PopupWin::btnTapToContinue)
        .Method("OnClickContinue", &PopupWin::OnClickContinue)
        .Method("OnClickAdsReward", &PopupWin::OnClickAdsReward);
}
ENGINE_TYPE(PopupWin, Popup)
ENGINE_TYPE(PopupHeart, Popup)

void PopupWin::SetupMoneyWin(int bonusMoney) { moneyWin_ = bonusMoney + LevelController::Game().winLevelMoney; }

void PopupWin::BeforeShow() {
    Popup::BeforeShow();
    Observer::OnShowPopupWin.Raise();
    ShowButtons(false);
    if (auto* rewarded = btnRewardAds.Get()) rewarded->SetActive(true);
    sequence_ = Timers().After(kContinueDelay, [this] {
        if (auto* next = btnTapToContinue.Get()) next->SetActive(true);
    });
}

void PopupWin::OnDisable() { sequence_.Kill(); }

void PopupWin::ShowButtons(bool shown) {
    if (auto* rewarded = btnRewardAds.Get()) rewarded->SetActive(shown);
    if (auto* next = btnTapToContinue.Get()) next->SetActive(shown);
}

namespace {
std::string PlayMode() {
    const GameManager* flow = GameManager::Instance();
    return flow ? flow->playMode : "Story";
}

void PayWin(int amount, const char* itemType, const char* sourceId) {
    Data::SetCurrencyTotal(Data::CurrencyTotal() + amount);
    FirebaseController::OnEarnMoney("story", Data::CurrentLevel(), "coin", amount, Data::CurrencyTotal(), "win",
                                    itemType);
    FirebaseController::OnEarnMoney2("level_story", sourceId, "coin", std::to_string(amount));
}

void PlayClick() {
    if (auto* sound = SoundController::Instance()) sound->PlayFX(SoundType::SFX_Click_Button);
}
} // namespace

void PopupWin::Next() {
    Observer::HideResultSceneNextWin.Raise();
    if (auto* flow = GameManager::Instance()) flow->CheckShowIntroWhenNextLevelInPopupWin();
}

void PopupWin::OnClickContinue() {
    sequence_.Kill();
    ShowButtons(false);
    PayWin(moneyWin_, "free", "earn_level_story_win_free_reward");
    sequence_ = Timers().After(kNextStepDelay, [this] {
        if (auto* popups = PopupController::Instance()) popups->HideAll();
        AdsController* ads = AdsController::Instance();
        auto next = [self = engine::Handle<PopupWin>(this)] {
            PlayClick();
            FirebaseController::OnAdsComplete("interstitial_level_story_win_next_level");
            if (PopupWin* win = self.Get()) win->Next();
        };
        if (!ads) {
            next();
            return;
        }
        ads->SetDataForOnAdPaidEvent("popup_win", PlayMode());
        ads->ShowInterstitial(next);
    });
}

void PopupWin::OnClickAdsReward() {
    if (Data::IsTesting()) {
        GetRewardAds();
        Observer::ClaimReward.Raise();
        return;
    }
    AdsController* ads = AdsController::Instance();
    if (!ads) return;
    ads->SetDataForOnAdPaidEvent("popup_win", PlayMode());
    const engine::Handle<PopupWin> self(this);
    auto again = [self] {
        if (PopupWin* win = self.Get()) win->ShowButtons(true);
    };
    ads->ShowRewardAds(
        [self] {
            if (PopupWin* win = self.Get()) win->GetRewardAds();
            Observer::ClaimReward.Raise();
            FirebaseController::OnAdsComplete("reward_level_story_win_bonus_ads");
        },
        {}, again, again);
}

void PopupWin::GetRewardAds() {
    PayWin(Multiplier() * moneyWin_, "ads", "earn_level_story_win_ads_reward");
    ShowButtons(false);
    sequence_.Kill();
    sequence_ = Timers().After(kNextStepDelay, [this] { Next(); });
}

ENGINE_TYPE(PopupLose, Popup)

void PopupLose::BeforeShow() {
    Popup::BeforeShow();
    Observer::OnShowPopupLose.Raise();
}

} // namespace game
