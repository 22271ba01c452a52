#include "game/services/ads/ad_buttons.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/effects.h"
#include "engine/ui/rect_transform.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/native_ads.h"
#include "game/state/data.h"
#include "game/state/observer.h"

namespace game {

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
    SetSoundMutedForAd(false);
    if (auto* ads = AdsController::Instance()) ads->LoadNativeAd();
    engine::Log::Info("OnNativeFullScreenAdClose Called");
}

ENGINE_TYPE(CustomNativeAds)

void BannerCollapsibleOffSetUI::Describe(engine::Type<BannerCollapsibleOffSetUI>& type) {
    type.Field("offSetX", &BannerCollapsibleOffSetUI::offSetX).Field("offSetY", &BannerCollapsibleOffSetUI::offSetY);
}
ENGINE_TYPE(BannerCollapsibleOffSetUI)

void BannerCollapsibleOffSetUI::Awake() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) {
        _positionX = rect->AnchoredPosition().x;
        _positionY = rect->AnchoredPosition().y;
    }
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
