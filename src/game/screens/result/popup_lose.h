#pragma once
/// The level-lost screen: replay, or skip after a rewarded ad.
///
/// Begun with its opening announcement; its buttons join it with the result screens.
#include "game/screens/popup.h"

namespace game {

class PopupLose final : public Popup {
public:
    void BeforeShow() override;
};

} // namespace game
