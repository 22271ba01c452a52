#pragma once
/// The top bar: the coin balance, which the coin counter on it flies coins into, shown by the menu and result
/// screens above themselves and hidden with them.
#include "game/screens/popup.h"

namespace engine {
template <class T> class Type;
}

namespace game {

class PopupUI final : public Popup {
public:
    static void Describe(engine::Type<PopupUI>& type);

    /// Test builds: 100 coins more.
    void Debugging();
};

} // namespace game
