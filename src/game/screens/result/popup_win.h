#pragma once
/// The level-won screen. The level flow has advanced the level and hands it the level's bonus coins before
/// showing it. It fills the gift bar a step (opening the gift screen each time it fills), then offers the
/// coins as they are (continue) or multiplied by the zone under the swinging arrow, and hands over to the
/// flow's next step: a cutscene or the next level.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "game/screens/in_game/dating_screens.h"
#include "game/screens/popup.h"

#include <memory>

namespace engine {
class Image;
class Object;
class Text;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

struct EventItemCounter;

class BonusArrowHandler;

class PopupWin final : public Popup {
public:
    engine::Handle<engine::Object> background;
    engine::Handle<engine::Image> processBar;
    engine::Handle<engine::Text> textPercentGift;
    /// The gift box: it bobs while idle and bursts open when the bar fills.
    engine::Handle<engine::Transform> giftSkeleton;
    engine::Handle<BonusArrowHandler> bonusArrowHandler;
    engine::Handle<engine::Object> btnRewardAds;
    engine::Handle<engine::Object> btnTapToContinue;
    engine::Handle<engine::Text> textValueRewardAds;
    /// The coins a plain continue pays, shown over the level's picture.
    engine::Handle<engine::Text> textMoneyWin;
    /// The limited event's collectibles, credited here for an item caught in the level.
    std::shared_ptr<EventItemCounter> eventItemCounter;
    engine::Handle<engine::Text> limitedEventItemCounterText;
    /// The level's coin reward: the bonus plus the tuning's coins for a won level.
    int totalMoney = 0;
    /// Backdrop wanted; cleared at every hide.
    bool enableBackground = false;

    static void Describe(engine::Type<PopupWin>& type);

    void SetupMoneyWin(int bonusMoney);
    /// The tuning's coins for a won level.
    [[nodiscard]] static int MoneyWin();
    [[nodiscard]] int TotalMoney() const { return totalMoney; }
    [[nodiscard]] float Percent() const { return percent_; }
    /// Clamps to 0..100 and animates the bar there; at 100 the gift box opens and the gift screen follows.
    void SetPercent(float value);
    void UpdateTextValueReward(int multipleBonus);
    /// Empties the bar over a second, once the gift screen closes.
    void ClearProgress();

    void OnClickContinue();
    void OnClickAdsReward();

    void BeforeShow() override;
    void BeforeHide() override;
    void OnDisable() override;
    void Update() override;

private:
    static constexpr float kBarSeconds = 0.5f;
    static constexpr float kContinueDelay = 1.0f;
    static constexpr float kNextDelay = 2.0f;
    static constexpr float kClearSeconds = 1.0f;

    void GetRewardAds();
    void ShowPercentText(float fill, float bias) const;
    void HideButtons() const;
    void PlayGiftIdle();
    void OpenGift();
    /// The flow's next step after the coins were paid, with or without the interstitial's place.
    void GoNext(bool hidePopups);
    /// The continue path once its wait is over: hides the screens, offers the interstitial, then goes on.
    void OnNext();
    [[nodiscard]] int Multiplier() const;

    float percent_ = 0;
    engine::Tween sequence_;
    engine::Tween giftTween_;
};

} // namespace game
