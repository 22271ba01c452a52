#pragma once
/// The home hub, between levels: the level label, the play button, one button per feature (most locked
/// until the player reaches the level the tuning names), a badge on most of them and the debug button of
/// test builds. It never starts a level itself: play opens the transition, whose curtain starts it.
///
/// Set up before every show and after a cloud restore; while shown, the top bar is shown too. A handler does
/// nothing when the screen it opens is missing.
#include "engine/core/handle.h"
#include "game/screens/popup.h"

#include <memory>

namespace engine {
class LocalizedText;
class Object;
template <class T> class Type;
} // namespace engine

namespace game {

class ButtonLockLevel;
struct EventItemCounter;
struct LimitedEventSelector;
class ButtonLockLevel2;

class PopupHome final : public Popup {
public:
    engine::Handle<engine::LocalizedText> txtLevel;
    engine::Handle<engine::Object> btnDebug;
    engine::Handle<ButtonLockLevel> btnShopLockLevel;
    engine::Handle<ButtonLockLevel> btnRoomLockLevel;
    engine::Handle<ButtonLockLevel> btnTaskLockLevel;
    engine::Handle<ButtonLockLevel> btnShopMakeupLockLevel;
    engine::Handle<ButtonLockLevel> btnShopAccessoryLockLevel;
    engine::Handle<ButtonLockLevel2> btnLuckyWheel;
    engine::Handle<ButtonLockLevel2> btnChallenge;
    engine::Handle<ButtonLockLevel2> btnLimitedEvent;
    engine::Handle<engine::Object> rankNotify;
    engine::Handle<engine::Object> shopNotify;
    engine::Handle<engine::Object> dailyNotify;
    engine::Handle<engine::Object> luckyWheelNotify;
    engine::Handle<engine::Object> roomNotify;
    engine::Handle<engine::Object> taskNotify;
    engine::Handle<engine::Object> makeupNotify;
    engine::Handle<engine::Object> limitedEventNotify;
    std::shared_ptr<LimitedEventSelector> limitedEventSelector;
    std::shared_ptr<EventItemCounter> eventItemCounter;
    /// The lucky wheel was unlocked at the last set-up.
    bool isUnlockLuckyWheel = false;

    static void Describe(engine::Type<PopupHome>& type);

    /// The whole hub again: music, top bar, locks and badges.
    void Setup();
    void SetupRankNotify();
    void SetupShopNotify();
    void SetupDailyNotify();
    void SetupRoomNotify();
    void SetupTaskNotify();
    void SetupMakeupNotify();
    void SetupLimitedEventNotify();
    /// An item not owned is on sale for coins the player has, or a random one is affordable.
    [[nodiscard]] static bool EnableToBuyItemShop();

    // Buttons.
    void OnClickStart();
    void OnClickSetting();
    void OnClickDailyReward();
    void OnClickLuckyWheel();
    void OnClickShop();
    void OnClickMakeup();
    void OnClickAccessory();
    void OnClickChallenge();
    void OnClickRoom();
    void OnClickTask();
    void OnClickLimitedEvent();
    void OnClickDebug();

    void BeforeShow() override;
    /// Ad revenue reported while home stands is home's.
    void AfterShown() override;
    void BeforeHide() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

} // namespace game
