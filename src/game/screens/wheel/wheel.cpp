/*
 * Turns the ring, picks a prize by weight and pays what lies under the pointer. OnSpin draws a
 * target slice and starts a chain of ramp, hold and permission to brake; Update rotates the ring
 * and begins braking when the pointer's slice is the target. WheelArrow supplies that slice
 * through trigger contacts, so without them the ring would not brake. At rest the popup, or the
 * ring itself if the popup is gone, asks the slice to pay.
 */
#include "game/screens/wheel/wheel.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/screens/popup_controller.h"
#include "game/screens/rewards/popup_get_skin.h"
#include "game/screens/screen_actions.h"
#include "game/screens/wheel/popup_lucky_wheel.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/makeup_config.h"
#include "game/state/observer.h"
#include "game/state/reward_config.h"

#include <string>

namespace game {

namespace {

constexpr int kWeightRange = 100; // a draw is 0..99
constexpr const char* kSliceTag = "WheelItem";

/// Room for a prize's picture in a slice.
constexpr float kIconRoom = 120;

void ShowPicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (image) ShowPictureWithin(*image, sprite, kIconRoom);
}

} // namespace

void WheelItem::Describe(engine::Type<WheelItem>& type) {
    type.Field("icon", &WheelItem::icon).Field("rewardText", &WheelItem::rewardText);
}
ENGINE_TYPE(WheelItem, engine::Component)

void WheelItem::Setup(PopupLuckyWheel& popup, const WheelItemData& data) {
    if (!_popupLuckyWheel.Get()) _popupLuckyWheel = engine::Handle<PopupLuckyWheel>(&popup);
    if (!_wheelItemData) _wheelItemData = &data;
    // Cleared first, so an eye slice for which no gift is found falls through to its coins.
    _makeupData = nullptr;
    if (_wheelItemData->type == WheelItemDataType::Eye)
        if (const MakeupConfig* makeup = ConfigController::MakeupConfig()) _makeupData = makeup->GetEyeGift();
    engine::Text* text = rewardText.Get();
    if (_makeupData) {
        if (text) text->object().SetActive(false);
        ShowPicture(icon.Get(), _makeupData->icon);
        return;
    }
    if (text) {
        text->object().SetActive(true);
        text->text = std::to_string(_wheelItemData->money);
    }
    ShowPicture(icon.Get(), _wheelItemData->coinSprite);
}

// Both ends count: 10 to 19 takes ten of the hundred draws. Where ranges overlap, the slice
// earlier in the ring's list wins, since OnSpin stops at the first match.
bool WheelItem::IsTarget(int weight) const {
    return _wheelItemData && _wheelItemData->minWeight <= weight && weight <= _wheelItemData->maxWeight;
}

void WheelItem::ClaimReward() {
    if (!_wheelItemData) return;
    Observer::PurchaseSucceed.Raise();
    if (!_makeupData) {
        const int money = _wheelItemData->money;
        Data::SetCurrencyTotal(Data::CurrencyTotal() + money);
        // Reported after the total is stored, so a prize of 50 on 200 coins goes out with a
        // balance of 250.
        FirebaseController::OnEarnMoney("story", Data::CurrentLevel(), "coin", money, Data::CurrencyTotal(),
                                        "lucky_wheel", "free");
        FirebaseController::OnEarnMoney2("lucky_wheel", "earn_lucky_wheel_reward", "coin", std::to_string(money));
        return;
    }
    PopupController* popups = PopupController::Instance();
    PopupGetSkin* getSkin = popups ? popups->Get<PopupGetSkin>() : nullptr;
    // Leaves before the unlock, so no makeup is granted without its popup.
    if (!getSkin) return;
    const MakeupData* makeup = _makeupData;
    getSkin->Setup(makeup);
    popups->Show<PopupGetSkin>();
    FirebaseController::EarnSkin(std::string(engine::EnumName(makeup->type)), "lucky_wheel", makeup->Identity());
    makeup->SetIsUnlocked(true);
    makeup->SetIsEquipped(true);
    // Must follow the unlock: the slices look up their eye gift again, and the makeup just won has
    // to count as owned by then.
    if (PopupLuckyWheel* popup = _popupLuckyWheel.Get()) popup->Setup();
}

void Wheel::Describe(engine::Type<Wheel>& type) {
    type.Field("maxSpeed", &Wheel::maxSpeed)
        .Field("increaseSpeedTime", &Wheel::increaseSpeedTime)
        .Field("maxSpeedHoldingTime", &Wheel::maxSpeedHoldingTime)
        .Field("minBreakingTime", &Wheel::minBreakingTime)
        .Field("maxBreakingTime", &Wheel::maxBreakingTime)
        .Field("wheelTransform", &Wheel::wheelTransform)
        .Field("wheelItems", &Wheel::wheelItems);
}
ENGINE_TYPE(Wheel, engine::Component)

void Wheel::Setup(PopupLuckyWheel& popup, const LuckyWheelConfig& config) {
    if (!_popupLuckyWheel.Get()) _popupLuckyWheel = engine::Handle<PopupLuckyWheel>(&popup);
    if (!_luckyWheelConfig) _luckyWheelConfig = &config;
    const auto& data = _luckyWheelConfig->wheelItemData;
    // Slices and data are paired by position, up to the end of the shorter list; a slice that
    // never got data matches no weight.
    for (std::size_t k = 0; k < wheelItems.size() && k < data.size(); ++k)
        if (WheelItem* slice = wheelItems[k].Get()) slice->Setup(popup, data[k]);
}

void Wheel::OnSpin() {
    targetWheelItem = {};
    _randomWeight = engine::Random::Main().Range(0, kWeightRange);
    for (const auto& slice : wheelItems)
        if (WheelItem* s = slice.Get(); s && s->IsTarget(_randomWeight)) {
            targetWheelItem = slice;
            break;
        }
    // Weights that leave a gap would brake for ever: such a draw goes to the first slice.
    if (!targetWheelItem.Get() && !wheelItems.empty()) targetWheelItem = wheelItems.front();
    _isSpinning = true;
    _isBreaking = false;
    // Stops a stage left from an earlier spin, whose callback could otherwise set _isBreaking too
    // soon. The one handle holds the ramp, the hold timer and the brake in turn.
    speedTween_.Kill();
    // With the default times, 2.5 seconds of ramp and 2 of hold pass before _isBreaking is set.
    // That only permits braking; Update still waits for the target slice.
    speedTween_ = Tweens().Value(speed, maxSpeed, increaseSpeedTime, [this](float v) { speed = v; }).OnComplete([this] {
        speedTween_ = Timers().After(maxSpeedHoldingTime, [this] { _isBreaking = true; });
    });
}

void Wheel::Update() {
    if (!_isSpinning) return;
    // At the default top speed of 8 this is 720 degrees a second, two full turns.
    if (engine::Transform* ring = wheelTransform.Get())
        ring->Rotate({0, 0, engine::Clock::Main().DeltaTime() * kDegreesPerSpeed * speed});
    if (_isBreaking && currentWheelItem.Get() && currentWheelItem == targetWheelItem) {
        _isBreaking = false;
        // A linear stop from speed 8 covers 360 degrees per second of braking: 3 seconds give
        // 1080, three whole turns back to the same place, and 3.1 give 1116, 36 degrees further.
        // Changing the speed, the times or the ease moves where the ring rests relative to the
        // drawn slice.
        const float braking = engine::Random::Main().Range(minBreakingTime, maxBreakingTime);
        speedTween_ = Tweens()
                          .Value(speed, 0.0f, braking, [this](float v) { speed = v; })
                          .SetEase(engine::Ease::Linear)
                          .OnComplete([this] {
                              _isSpinning = false;
                              OnStopWheel();
                          });
    }
}

void Wheel::OnStopWheel() {
    if (PopupLuckyWheel* popup = _popupLuckyWheel.Get())
        popup->OnStopWheel();
    else if (WheelItem* slice = currentWheelItem.Get())
        slice->ClaimReward();
}

void WheelArrow::Describe(engine::Type<WheelArrow>& type) { type.Field("wheel", &WheelArrow::wheel); }
ENGINE_TYPE(WheelArrow, engine::Component)

void WheelArrow::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.object().CompareTag(kSliceTag)) return;
    Wheel* ring = wheel.Get();
    WheelItem* slice = other.GetComponent<WheelItem>();
    // The collider may sit on a child of the slice. With no exit handler, the last slice entered
    // stays current until another touches the pointer.
    if (!slice) slice = other.GetComponentInParent<WheelItem>();
    if (ring && slice) ring->currentWheelItem = engine::Handle<WheelItem>(slice);
}

} // namespace game
