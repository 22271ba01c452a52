#pragma once
/// Testers' screens. The debug screen jumps to a level, sets the coins, switches the tester flags, unlocks
/// content and feeds the limited event; the test panel calls the ads, the review and the haptics directly.
#include "engine/core/handle.h"
#include "game/screens/popup.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class InputField;
class Object;
class Toggle;
template <class T> class Type;
} // namespace engine

namespace game {

struct EventItemCounter;
struct LimitedEventSelector;

class PopupDebug final : public Popup {
public:
    engine::Handle<engine::InputField> setScene;
    engine::Handle<engine::InputField> setLevel;
    engine::Handle<engine::InputField> setCoin;
    engine::Handle<engine::Toggle> toggleTesting;
    engine::Handle<engine::Toggle> toggleTestingBanner;
    engine::Handle<engine::Object> stubBanner;
    std::shared_ptr<EventItemCounter> eventItemCounter;
    std::shared_ptr<LimitedEventSelector> limitedEventSelector;

    static void Describe(engine::Type<PopupDebug>& type);

    /// A whole number that fits; nothing for empty text, other text, or an overflow.
    [[nodiscard]] static std::optional<int> ParseNumber(std::string_view text);

    void OnClickAccept();
    void ChangeTestingState();
    void ChangeBannerDemoState();
    void OnClickUnlockAllSkins();
    void OnClickUnlockAllRooms();
    void OnClickUnlockAllChallenge();
    void OnClickTestCrash();
    void Add100LimitedEventItem();
    void DebugEndLimitedEvent();
    void OnClickShowNativeAds();
    void OnClickBack();

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The toggles show the tester flags as stored.
    void ShowFlags();
};

class PopupTest final : public Popup {
public:
    bool _isShowBanner = false;

    static void Describe(engine::Type<PopupTest>& type);

    void OnClickInAppReview();
    void OnClickBtnShowBannerAds();
    void OnClickBtnShowInterstitialAds();
    void OnClickBtnShowRewardAds();
    void OnClickLightVibration();
    void OnClickMediumVibration();
    void OnClickHeavyVibration();
    void OnClickBuyCoin();
};

} // namespace game
