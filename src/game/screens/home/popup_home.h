#pragma once
/// The home hub. Its play button starts the current level through the transition screen.
///
/// Begun with the play button; the shop, room, task and reward buttons join it with the home screens.
#include "game/screens/popup.h"

namespace engine {
template <class T> class Type;
}

namespace game {

class PopupHome final : public Popup {
public:
    static void Describe(engine::Type<PopupHome>& type);

    /// Bound to the play button.
    void OnClickPlay();
};

} // namespace game
