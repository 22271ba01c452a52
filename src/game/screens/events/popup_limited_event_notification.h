#pragma once
/// The event's teaser, shown once a launch when the daily reward closes while the event runs.
#include "game/screens/popup.h"

namespace engine {
template <class T> class Type;
}

namespace game {

class PopupLimitedEventNotification final : public Popup {
public:
    static void Describe(engine::Type<PopupLimitedEventNotification>& type);

    void OnClickBack();
    /// Closes the teaser and opens the event screen.
    void ShowLimitedEventPopup();
};

} // namespace game
