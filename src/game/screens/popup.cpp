#include "game/screens/popup.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/services/ads/ad_buttons.h"
#include "game/state/config_controller.h"
#include "game/state/observer.h"

namespace game {

ENGINE_ENUM(ShowAnimationType, Fade)
ENGINE_ENUM(HideAnimationType, Fade)

void Popup::Describe(engine::Type<Popup>& type) {
    type.Field("useShowAnimation", &Popup::useShowAnimation)
        .Field("showAnimationType", &Popup::showAnimationType)
        .Field("useHideAnimation", &Popup::useHideAnimation)
        .Field("hideAnimationType", &Popup::hideAnimationType)
        .Field("useAnimation", &Popup::useAnimation)
        .Field("nativeAdsObject", &Popup::nativeAdsObject)
        .Field("nativeAdPlacement", &Popup::nativeAdPlacement);
}

engine::CanvasGroup* Popup::CanvasGroup() const { return GetComponent<engine::CanvasGroup>(); }
engine::Canvas* Popup::Canvas() const { return GetComponent<engine::Canvas>(); }

float Popup::FadeSeconds() {
    static const GameConfig defaults;
    const GameConfig* tuning = ConfigController::Game();
    return (tuning ? *tuning : defaults).durationPopup;
}

void Popup::SetAlpha(float alpha) const {
    if (auto* group = CanvasGroup()) group->alpha = alpha;
}

void Popup::Awake() {
    if ((useShowAnimation || useHideAnimation) && !CanvasGroup()) object().AddComponent<engine::CanvasGroup>();
    if (nativeAdsObject.Get())
        Observer::SetPlacementForNativeAds.Subscribe(*this, [this] {
            if (NativeAdsObject* ad = nativeAdsObject.Get()) ad->placement = nativeAdPlacement;
        });
}

void Popup::Show() {
    // A fade still running belongs to an earlier show or hide; its end must not act on this one.
    fade_.Kill();
    BeforeShow();
    object().SetActive(true);
    if (!useShowAnimation) {
        AfterShown();
        return;
    }
    SetAlpha(0);
    fade_ = Tweens().Value(0.0f, 1.0f, FadeSeconds(), [this](float a) { SetAlpha(a); }).OnComplete([this] {
        AfterShown();
    });
}

void Popup::Hide() {
    fade_.Kill();
    BeforeHide();
    if (!useHideAnimation) {
        object().SetActive(false);
        AfterHidden();
        return;
    }
    const float from = CanvasGroup() ? CanvasGroup()->alpha : 1.0f;
    fade_ = Tweens().Value(from, 0.0f, FadeSeconds(), [this](float a) { SetAlpha(a); }).OnComplete([this] {
        SetAlpha(1);
        object().SetActive(false);
        AfterHidden();
    });
}

// The framework has a popup of its own; the registry keeps one name a type, so this base goes by its full name.
[[maybe_unused]] static const engine::TypeInfo& popupType = engine::RegisterType<Popup>("game::Popup");

} // namespace game
