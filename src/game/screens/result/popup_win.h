#pragma once
/// The level-won screen. The level flow hands it the level's bonus coins before showing it; it shows and
/// pays the total of those and the tuning's coins for a won level.
///
/// Begun with the total and its opening announcement; the gift bar, the rewarded multiplier and the
/// continue button join it with the result screens.
#include "game/screens/popup.h"

namespace game {

class PopupWin final : public Popup {
public:
    /// The win total: the bonus plus the tuning's coins for a won level.
    void SetupMoneyWin(int bonusMoney);
    [[nodiscard]] int MoneyWin() const { return moneyWin_; }

    void BeforeShow() override;

private:
    int moneyWin_ = 0;
};

/// The hearts shown after a dating level won with the good choice.
class PopupHeart final : public Popup {};

} // namespace game
