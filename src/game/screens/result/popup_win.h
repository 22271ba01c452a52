#pragma once
/// The level-won screen. The level flow hands it the level's bonus coins before showing it; it shows and
/// pays the total of those and the tuning's coins for a won level, unchanged after an interstitial (continue)
/// or multiplied after a watched rewarded ad, then hands over to the flow's next step.
///
/// Begun with the total, its two buttons and its opening announcement; the gift bar and the bonus arrow, whose
/// zone gives the multiplier, join it with the result screens. Until then the multiplier is 1.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "game/screens/popup.h"

namespace engine {
class Object;
template <class T> class Type;
} // namespace engine

namespace game {

class PopupWin final : public Popup {
public:
    engine::Handle<engine::Object> btnRewardAds;
    engine::Handle<engine::Object> btnTapToContinue;

    static void Describe(engine::Type<PopupWin>& type);

    /// The win total: the bonus plus the tuning's coins for a won level.
    void SetupMoneyWin(int bonusMoney);
    [[nodiscard]] int MoneyWin() const { return moneyWin_; }
    /// The bonus arrow's zone; 1 while it has entered none.
    [[nodiscard]] int Multiplier() const { return 1; }

    void OnClickContinue();
    void OnClickAdsReward();
    /// Pays the multiplied total and moves on, without an interstitial.
    void GetRewardAds();

    void BeforeShow() override;
    void OnDisable() override;

private:
    /// The continue button shows this long after the rewarded one.
    static constexpr float kContinueDelay = 1;
    /// Between a choice and the next step, while the coins fly.
    static constexpr float kNextStepDelay = 2;

    void ShowButtons(bool shown);
    void Next();

    int moneyWin_ = 0;
    engine::Tween sequence_;
};

/// The hearts shown after a dating level won with the good choice.
class PopupHeart final : public Popup {};

} // namespace game
