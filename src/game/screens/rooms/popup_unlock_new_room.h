#pragma once
/// Announces a room that has just opened; a tap anywhere goes home, where the room waits.
#include "game/screens/popup.h"

namespace engine {
template <class T> class Type;
}

namespace game {

class PopupUnlockNewRoom final : public Popup {
public:
    static void Describe(engine::Type<PopupUnlockNewRoom>& type);

    void OnClickTapToContinue();
};

} // namespace game
