/*
 * Plays out native card requests for a holder inside a screen. FetchAd posts the answer to a later
 * frame, raises its outcome and opens a popup card through HouseAds, whose id stays in card_.
 * LateUpdate keeps that card over the holder's rectangle. A running request number ties each
 * posted answer to the latest request; a new fetch and a disable both advance it, which makes
 * older answers void.
 */
#include "platform/ads/native_ad_holder.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "platform/ads/house_ads.h"
#include "platform/journal/journal.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"

namespace platform {

void NativeAdHolder::Describe(engine::Type<NativeAdHolder>& type) {
    type.Field("fallbackUnitId", &NativeAdHolder::fallbackUnitId);
}

void NativeAdHolder::FetchAd() {
    const int request = ++request_;
    Journal::Record("native_ads", "FetchCard");
    onAdRequested.Raise();
    engine::Handle<NativeAdHolder> self(this);
    Later::Post([self, request] {
        NativeAdHolder* holder = self.Get();
        if (!holder || request != holder->request_) return; // gone, or asked again since
        const auto& settings = Services::Settings();
        if (settings.NoFill(AdFormat::Native)) {
            holder->onAdFailed.Raise(settings.offline ? "Network error" : "No fill");
            return;
        }
        holder->onAdLoaded.Raise();
        // Loaded has been raised by now; a disabled holder or a display failure ends here without
        // card, impression or paid value.
        if (!holder->IsActiveAndEnabled() || settings.FailsToDisplay(AdFormat::Native)) return;
        // The old card goes only once a new one can be shown, so a request that fails leaves it
        // standing.
        holder->TakeDown();
        holder->card_ = HouseAds::Open(
            HouseAdKind::PopupCard, [](double) {},
            [self] {
                if (NativeAdHolder* h = self.Get()) h->onAdClicked.Raise();
            });
        holder->FitCard();
        holder->onAdImpression.Raise();
        holder->onAdPaid.Raise(AdValue{AdValue::Precision::Precise, kPaidMicros, "USD"});
    });
}

void NativeAdHolder::LateUpdate() {
    if (card_) FitCard(); // the screen may move or scale as it opens
}

void NativeAdHolder::FitCard() {
    const engine::RectTransform* rect = engine::RectOf(object());
    engine::Canvas* canvas = object().GetComponentInParent<engine::Canvas>();
    if (!rect || !canvas) return;
    const auto corners = rect->WorldCorners();
    const engine::vec2 low = canvas->WorldToScreen(engine::vec2(corners[0]));
    const engine::vec2 high = canvas->WorldToScreen(engine::vec2(corners[2]));
    // Corners 0 and 2 are opposite: (100, 50) and (500, 250) give a rectangle at (100, 50), 400
    // wide and 200 high.
    HouseAds::PlaceOnScreen(card_, {low.x, low.y, high.x - low.x, high.y - low.y});
}

void NativeAdHolder::OnDisable() {
    ++request_; // an answer on its way finds nobody to show
    TakeDown();
}

void NativeAdHolder::TakeDown() {
    if (card_) HouseAds::Remove(card_);
    card_ = 0;
}

ENGINE_TYPE(NativeAdHolder)

} // namespace platform
