#pragma once
/// The once-only teasers that announce a feature at the level it unlocks.
#include "game/screens/popup.h"

namespace engine {
template <class T> class Type;
}

namespace game {

/// Opens the shop from inside the level at which it unlocks; the level keeps running behind it, so the shop's
/// back button returns into it.
class PopupShopItemNotify final : public Popup {
public:
    static void Describe(engine::Type<PopupShopItemNotify>& type);
    void OnClickBtnGo();
    void OnClickBtnNoThanks();
};
/// Opens the wheel over the running level; the wheel's back button then returns to it.
class PopupLuckyWheelNotify final : public Popup {
public:
    static void Describe(engine::Type<PopupLuckyWheelNotify>& type);

    void OnClickGo();
    void OnClickNoThanks();
};
/// Opens the challenge ladder over the running level; its back button then returns to it.
class PopupChallengeNotify final : public Popup {
public:
    static void Describe(engine::Type<PopupChallengeNotify>& type);

    void OnClickGo();
    void OnClickNoThanks();
};

} // namespace game
