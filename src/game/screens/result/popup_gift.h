#pragma once
/// The gift of the win screen's bar: a random outfit piece the player does not own yet, or coins when none
/// is left. The very first gift is free; later ones are a rewarded video's reward, and after a short wait the
/// player may decline.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "game/screens/popup.h"

namespace engine {
class Image;
class Object;
class Text;
template <class T> class Type;
} // namespace engine

namespace game {

class ButtonAdsHandler;
struct ItemData;

class PopupGift final : public Popup {
public:
    engine::Handle<engine::Object> itemGift;
    engine::Handle<engine::Object> coinGift;
    engine::Handle<engine::Image> giftIcon;
    engine::Handle<engine::Text> textCoin;
    engine::Handle<engine::Object> btnWatchAds;
    engine::Handle<engine::Object> btnNoThanks;
    engine::Handle<engine::Object> iconAds;
    /// Greys the claim button while no rewarded video is ready, except while the first gift is still free.
    engine::Handle<ButtonAdsHandler> buttonAdsHandler;
    /// The offered item, or none for coins.
    const ItemData* itemData = nullptr;

    static void Describe(engine::Type<PopupGift>& type);

    void Setup();
    void OnClickWatchAds();
    void OnClickNoThanks();
    /// Gives the offer once and closes.
    void ReceiveItem();

    void BeforeShow() override;
    void OnDisable() override;

private:
    static constexpr float kNoThanksDelay = 2.0f;
    /// Set once the offer was given or declined, so a second press gives nothing.
    bool done_ = false;
    engine::Tween sequence_;
};

} // namespace game
