/*
 * Runs the wheel's screen around a ring that does the turning. A free press or a finished rewarded
 * video leads to Spin, which locks the buttons and starts the ring; the ring calls OnStopWheel
 * when it rests, and that unlocks them and has the slice pay. The free spin depends on one stored
 * time, compared with the clock in Update and again on the press. BeforeShow fetches the
 * configuration that Setup hands to the ring.
 */
#include "game/screens/wheel/popup_lucky_wheel.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/screens/screen_actions.h"
#include "game/screens/wheel/wheel.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "tamsel/ui/ui_button.h"
#include "tamsel/util/c_format.h"

#include <chrono>

namespace game {

namespace {

using std::chrono::hours;

void SetButton(const engine::Handle<Tamsel::UIButton>& button, bool shown) {
    if (Tamsel::UIButton* b = button.Get()) b->object().SetActive(shown);
}

// The stored time of the last free spin plus the wait: a spin at 20:00 gives 08:00 the next day.
stored::WallTime FreeSpinAt() { return Data::LastLuckyWheelSpin() + hours(PopupLuckyWheel::kFreeSpinHours); }

} // namespace

void PopupLuckyWheel::Describe(engine::Type<PopupLuckyWheel>& type) {
    type.Field("wheel", &PopupLuckyWheel::wheel)
        .Field("btnBack", &PopupLuckyWheel::btnBack)
        .Field("btnSpin", &PopupLuckyWheel::btnSpin)
        .Field("btnSpinAds", &PopupLuckyWheel::btnSpinAds)
        .Field("btnSpinImage", &PopupLuckyWheel::btnSpinImage)
        .Field("enableSprite", &PopupLuckyWheel::enableSprite)
        .Field("disableSpite", &PopupLuckyWheel::disableSpite)
        .Field("textSpin", &PopupLuckyWheel::textSpin)
        .Field("textTimeLeft", &PopupLuckyWheel::textTimeLeft)
        .Method("OnClickSpin", &PopupLuckyWheel::OnClickSpin)
        .Method("OnClickSpinAds", &PopupLuckyWheel::OnClickSpinAds)
        .Method("OnClickBack", &PopupLuckyWheel::OnClickBack);
}
ENGINE_TYPE(PopupLuckyWheel, Popup)

bool PopupLuckyWheel::IsFreeSpinReady() { return stored::Now() > FreeSpinAt(); }

// Also run by a slice that has just paid a makeup, to refresh the prizes. Does nothing until
// BeforeShow has found a configuration.
void PopupLuckyWheel::Setup() {
    if (Wheel* ring = wheel.Get(); ring && _luckyWheelConfig) ring->Setup(*this, *_luckyWheelConfig);
}

void PopupLuckyWheel::BeforeShow() {
    Popup::BeforeShow();
    ShowTopBar();
    _luckyWheelConfig = ConfigController::LuckyWheelConfig();
    if (auto* ads = AdsController::Instance()) ads->LoadAndShowNativeBannerAd();
}

void PopupLuckyWheel::AfterShown() {
    Popup::AfterShown();
    if (auto* ads = AdsController::Instance()) ads->SetDataForOnAdPaidEvent("popup_lucky_wheel", "Story");
}

void PopupLuckyWheel::AfterHidden() {
    Popup::AfterHidden();
    if (auto* ads = AdsController::Instance()) ads->DestroyNativeBannerAd();
}

void PopupLuckyWheel::Start() { Setup(); }

void PopupLuckyWheel::Update() {
    // An unreadable stamp reads as yesterday at midnight; writing it keeps the store readable.
    if (!stored::Date::Parse(Data::GetString("LAST_LUCKY_WHEEL_SPIN", ""))) {
        // Yesterday's midnight plus 12 hours is already past, so the free spin is ready from the
        // next Update.
        Data::SetLastLuckyWheelSpin(stored::YesterdayMidnight());
        return;
    }
    const bool ready = IsFreeSpinReady();
    if (engine::Image* image = btnSpinImage.Get()) image->sprite = ready ? enableSprite : disableSpite;
    SetActive(textSpin, ready);
    if (engine::Text* left = textTimeLeft.Get()) {
        left->object().SetActive(!ready);
        if (!ready) {
            // Hours, minutes and seconds of what is left; whole days are not shown.
            const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(FreeSpinAt() - stored::Now());
            const long long total = remaining.count();
            constexpr long long kDaySeconds = 24 * 3600;
            // With 5400 seconds left this is still 5400; it matters only past a day, as when the
            // device clock is set back: 90000 becomes 3600.
            const long long inDay = total % kDaySeconds;
            left->text = Tamsel::C::FloatToTimeString(static_cast<float>(inDay), true).value_or("");
        }
    }
    // This enables the button component, while Spin and OnStopWheel switch its whole object, so
    // running this during a spin does not bring the button back.
    if (Tamsel::UIButton* spin = btnSpin.Get()) spin->SetEnabled(ready);
}

void PopupLuckyWheel::OnClickSpin() {
    PlayClickSound();
    // The button rests for the frame the clock passes; a press then must not spin for free.
    if (!IsFreeSpinReady()) return;
    Spin();
    Data::SetLastLuckyWheelSpin(stored::Now());
}

void PopupLuckyWheel::OnClickSpinAds() {
    PlayClickSound();
    AdsController* ads = AdsController::Instance();
    if (!ads) return;
    // Set again just before the video, because a paid native ad replaces this placement with its
    // own.
    ads->SetDataForOnAdPaidEvent("popup_lucky_wheel", "Story");
    // The video can outlast the popup, so the callback holds a handle and gives up when it is
    // empty. The free spin's stored time is not touched on this path.
    const engine::Handle<PopupLuckyWheel> self(this);
    ads->ShowRewardAds([self] {
        PopupLuckyWheel* popup = self.Get();
        if (!popup) return;
        popup->Spin();
        FirebaseController::OnAdsComplete("reward_lucky_wheel_spin_ads");
    });
}

void PopupLuckyWheel::OnClickBack() {
    PlayClickSound();
    ReturnToLevelOrHome();
}

void PopupLuckyWheel::Spin() {
    Wheel* ring = wheel.Get();
    // A second request while the ring turns is dropped here, before observers hear of a spin or
    // the buttons change.
    if (!ring || ring->IsSpinning()) return;
    Observer::WheelSpinning.Raise();
    if (Tamsel::UIButton* back = btnBack.Get()) back->interactable = false;
    SetButton(btnSpin, false);
    SetButton(btnSpinAds, false);
    ring->OnSpin();
}

void PopupLuckyWheel::OnStopWheel() {
    if (Tamsel::UIButton* back = btnBack.Get()) back->interactable = true;
    SetButton(btnSpin, true);
    SetButton(btnSpinAds, true);
    if (Wheel* ring = wheel.Get())
        if (WheelItem* slice = ring->currentWheelItem.Get()) slice->ClaimReward();
}

} // namespace game
