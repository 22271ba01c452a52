#pragma once
/// The small pieces between the ad policy and the screens: the watch-ad button's lock, the receiver of the
/// native full-screen ad's close, the collapsible banner's offset and an empty long-lived native-ad service.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/state/singleton.h"

#include <string>
#include <vector>

namespace platform {
class NativeAdHolder;
struct AdValue;
} // namespace platform

namespace engine {
class Object;
class Button;
class GreyOut;
class RectTransform;
template <class T> class Type;
} // namespace engine

namespace game {

/// A watch-ad button, locked and greyed while no rewarded ad is ready (the level-progress gift's claim stays
/// open while its first gift is free). Recomputed every frame.
class ButtonAdsHandler final : public engine::Component {
public:
    /// The framework's button or the kit's plain one.
    engine::Handle<engine::Button> uiButton;
    std::vector<engine::Handle<engine::GreyOut>> uiEffect;
    engine::Handle<engine::Object> lockGo;
    bool IsButtonClaimGift = false;

    static void Describe(engine::Type<ButtonAdsHandler>& type);
    [[nodiscard]] bool Available() const;
    void Update() override;
};

/// Where the native full-screen ad's plug-in reports the ad closed: the sound comes back as the player's
/// switches have it, and the next ad loads.
class NativeFullScreenReceiver final : public engine::Component {
public:
    static void Describe(engine::Type<NativeFullScreenReceiver>& type);
    void OnNativeFullScreenAdClosed(const std::string& msg);
    /// The plug-in addresses the object by name for the whole run, so it outlives the loading screen.
    void Awake() override;
};

/// Kept for the whole run; does nothing else.
class CustomNativeAds final : public SingletonDontDestroy<CustomNativeAds> {
public:
    static void Describe(engine::Type<CustomNativeAds>&) {}
};

/// A native ad inside a screen, shown by the holder kit. Waking, it asks the screens to name their placement
/// (the owning screen answers by setting `placement`); enabled, it fetches an ad; its paid impressions are
/// reported under that placement, which the mediation revenue then keeps until a screen sets another.
class NativeAdsObject final : public engine::Component {
public:
    engine::Handle<platform::NativeAdHolder> nativeAdHolder;
    bool isAutoFetchAds = true;
    std::string placement;

    static void Describe(engine::Type<NativeAdsObject>& type);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The tasks screen closes its rows up around a card that is switched off.
    void LayOutTaskRows();
    void OnPaid(const platform::AdValue& value);
    void OnClicked();
};

/// Moves a piece of a screen out of the way while a collapsible banner shows.
class BannerCollapsibleOffSetUI final : public engine::Component {
public:
    float offSetX = 0;
    float offSetY = 0;

    static void Describe(engine::Type<BannerCollapsibleOffSetUI>& type);
    void SetupShow();
    void SetupHide();

    void Awake() override;
    void OnDestroy() override;

private:
    float _positionX = 0;
    float _positionY = 0;
};

} // namespace game
