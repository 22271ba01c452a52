#pragma once
/// The once-only teasers that announce a feature at the level it unlocks. Begun as plain screens; their
/// pictures and buttons join them with the home screens.
#include "game/screens/popup.h"

namespace game {

class PopupShopItemNotify final : public Popup {};
class PopupLuckyWheelNotify final : public Popup {};
class PopupChallengeNotify final : public Popup {};

} // namespace game
