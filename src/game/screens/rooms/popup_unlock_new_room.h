#pragma once
/// Announces the room a finished quest has opened; a tap anywhere goes home.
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
