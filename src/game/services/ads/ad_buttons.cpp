/*
 * Small components that tie ad state to the interface. One polls whether a reward button can be
 * used, one restores sound and loads the next native ad when a full-screen one closes, one fetches
 * a native ad and reports its revenue and clicks, and one shifts a rectangle while the collapsible
 * banner shows. The last two subscribe in Awake and must unsubscribe in OnDestroy, since the
 * publishers would otherwise keep calling a destroyed component.
 */
#include "game/services/ads/ad_buttons.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/effects.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/tasks/popup_task.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/native_ads.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "platform/ads/native_ad_holder.h"

namespace game {

namespace {
constexpr double kMicrosPerUnit = 1000000;
/// Where a native ad's revenue is reported when no screen named its placement.
constexpr const char* kNoPlacement = "some_where";
} // namespace

void ButtonAdsHandler::Describe(engine::Type<ButtonAdsHandler>& type) {
    type.Field("uiButton", &ButtonAdsHandler::uiButton)
        .Field("uiEffect", &ButtonAdsHandler::uiEffect)
        .Field("lockGo", &ButtonAdsHandler::lockGo)
        .Field("IsButtonClaimGift", &ButtonAdsHandler::IsButtonClaimGift);
}
ENGINE_TYPE(ButtonAdsHandler)

bool ButtonAdsHandler::Available() const {
    return Data::IsTesting() || AdsManager::IsRewardedAdReady() ||
           (IsButtonClaimGift && Data::IsFirstClaimProcessGift());
}

// Polled on each update, so the button follows a change in ad readiness with no event needed.
// Unavailable means not interactable, effect amount 1 and the lock shown.
void ButtonAdsHandler::Update() {
    const bool available = Available();
    if (auto* button = uiButton.Get()) button->interactable = available;
    for (const auto& effect : uiEffect)
        if (auto* grey = effect.Get()) grey->amount = available ? 0.0f : 1.0f;
    if (auto* lock = lockGo.Get()) lock->SetActive(!available);
}

void NativeFullScreenReceiver::Describe(engine::Type<NativeFullScreenReceiver>& type) {
    type.Method("OnNativeFullScreenAdClosed", &NativeFullScreenReceiver::OnNativeFullScreenAdClosed);
}
ENGINE_TYPE(NativeFullScreenReceiver)

void NativeFullScreenReceiver::Awake() { object().SetPersistent(true); }

void NativeFullScreenReceiver::OnNativeFullScreenAdClosed(const std::string& /*msg*/) {
    // Done before the controller check, so sound returns even when there is no controller to load
    // the next ad.
    SetSoundMutedForAd(false);
    if (auto* ads = AdsController::Instance()) ads->LoadNativeAd();
    engine::Log::Info("OnNativeFullScreenAdClose Called");
}

ENGINE_TYPE(CustomNativeAds)

void NativeAdsObject::Describe(engine::Type<NativeAdsObject>& type) {
    type.Field("nativeAdHolder", &NativeAdsObject::nativeAdHolder)
        .Field("isAutoFetchAds", &NativeAdsObject::isAutoFetchAds)
        .Field("placement", &NativeAdsObject::placement);
}

void NativeAdsObject::Awake() {
    Observer::SetPlacementForNativeAds.Raise();
    if (auto* holder = nativeAdHolder.Get()) {
        holder->onAdPaid.Subscribe(this, &NativeAdsObject::OnPaid);
        holder->onAdClicked.Subscribe(this, &NativeAdsObject::OnClicked);
    }
}

void NativeAdsObject::OnEnable() {
    if (auto* holder = nativeAdHolder.Get(); holder && isAutoFetchAds) holder->FetchAd();
    // Runs whether or not an ad is fetched here, and again in OnDisable, so the task rows are
    // placed anew when this object comes or goes.
    LayOutTaskRows();
}

void NativeAdsObject::OnDisable() { LayOutTaskRows(); }

void NativeAdsObject::LayOutTaskRows() {
    if (auto* tasks = GetComponentInParent<PopupTask>(true)) tasks->CalculatePosOfItem();
}

void NativeAdsObject::OnDestroy() {
    if (auto* holder = nativeAdHolder.Get()) {
        holder->onAdPaid.Unsubscribe(this, &NativeAdsObject::OnPaid);
        holder->onAdClicked.Unsubscribe(this, &NativeAdsObject::OnClicked);
    }
}

void NativeAdsObject::OnPaid(const platform::AdValue& value) {
    // Micros to whole units: 2500000 becomes 2.5. The value passes through float, so reports carry
    // about seven significant digits.
    const double revenue = static_cast<float>(static_cast<double>(value.valueMicros) / kMicrosPerUnit);
    const platform::NativeAdHolder* holder = nativeAdHolder.Get();
    TrackNativeRevenue(revenue, value.currencyCode, holder ? holder->fallbackUnitId : "");
    // This replaces the placement a screen set earlier; code that shows a video next must set its
    // own again.
    if (auto* ads = AdsController::Instance())
        ads->SetDataForOnAdPaidEvent(placement.empty() ? kNoPlacement : placement, "Story");
    FirebaseController::OnAdRevenuePaidEvent(RevenueText(revenue), "popup_in_game", "Story", "NativeAd", "PubScale");
}

void NativeAdsObject::OnClicked() { FirebaseController::OnAdsRequest(placement); }

ENGINE_TYPE(NativeAdsObject)

void BannerCollapsibleOffSetUI::Describe(engine::Type<BannerCollapsibleOffSetUI>& type) {
    type.Field("offSetX", &BannerCollapsibleOffSetUI::offSetX).Field("offSetY", &BannerCollapsibleOffSetUI::offSetY);
}
ENGINE_TYPE(BannerCollapsibleOffSetUI)

void BannerCollapsibleOffSetUI::Awake() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) {
        _positionX = rect->AnchoredPosition().x;
        _positionY = rect->AnchoredPosition().y;
    }
    // Subscribed from Awake to OnDestroy rather than while enabled, so a disabled object still
    // moves and is in place when it returns.
    Observer::HideCollapsibleBanner.Subscribe(this, &BannerCollapsibleOffSetUI::SetupHide);
    Observer::ShowCollapsibleBanner.Subscribe(this, &BannerCollapsibleOffSetUI::SetupShow);
}

void BannerCollapsibleOffSetUI::OnDestroy() {
    Observer::HideCollapsibleBanner.Unsubscribe(this, &BannerCollapsibleOffSetUI::SetupHide);
    Observer::ShowCollapsibleBanner.Unsubscribe(this, &BannerCollapsibleOffSetUI::SetupShow);
}

void BannerCollapsibleOffSetUI::SetupShow() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()))
        rect->SetAnchoredPosition({_positionX + offSetX, _positionY + offSetY});
}

void BannerCollapsibleOffSetUI::SetupHide() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()))
        rect->SetAnchoredPosition({_positionX, _positionY});
}

} // namespace game
