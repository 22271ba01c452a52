#pragma once
/// The native-ad holder kit's view inside a screen: a sponsored card over the screen's lower part. `FetchAd`
/// asks for an ad; the answer comes on a later frame, under the services settings' fill and display rules:
/// loaded, then (while the holder is enabled) the card stands over the holder's rectangle, with an impression and a
/// paid value; or failed. A tap on the card is a click. The card goes when the holder is disabled or destroyed.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/ads/mobile_ads.h"

#include <string>

namespace engine {
template <class T> class Type;
}

namespace platform {

class NativeAdHolder final : public engine::Component {
public:
    /// The kit's own fallback unit, the one its paid values are reported under.
    std::string fallbackUnitId = "house-native-card";

    engine::Event<> onAdRequested, onAdLoaded, onAdImpression, onAdClicked;
    engine::Event<const std::string&> onAdFailed;
    engine::Event<const AdValue&> onAdPaid;

    static void Describe(engine::Type<NativeAdHolder>& type);

    /// A new ad replaces the card that stands.
    void FetchAd();
    [[nodiscard]] bool IsShowing() const { return card_ != 0; }

    void LateUpdate() override;
    void OnDisable() override;

    /// What one card pays, in millionths of a dollar.
    static constexpr std::int64_t kPaidMicros = 300;

private:
    void TakeDown();
    /// Lays the card over the holder's own rectangle.
    void FitCard();
    int card_ = 0;
    int request_ = 0;
};

} // namespace platform
