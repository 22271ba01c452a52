#pragma once
/// The skip button over a cutscene. The director shows it from the cutscene's second shot and hides it at
/// every end.
#include "game/screens/popup.h"

namespace engine {
template <class T> class Type;
}

namespace game {

class PopupIntro final : public Popup {
public:
    static void Describe(engine::Type<PopupIntro>& type);

    /// Ends the cutscene that is playing; with none playing, only the button goes.
    void OnClickSkipIntro();
};

} // namespace game
