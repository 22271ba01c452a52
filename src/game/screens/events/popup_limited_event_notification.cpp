/*
 * Registers the teaser's two button handlers by name and runs them: one plays the click and hides
 * the teaser, the other does the same and then asks the popup controller for the event screen.
 */
#include "game/screens/events/popup_limited_event_notification.h"

#include "engine/content/type.h"
#include "game/screens/events/popup_limited_event.h"
#include "game/screens/popup_controller.h"
#include "game/screens/screen_actions.h"

namespace game {

void PopupLimitedEventNotification::Describe(engine::Type<PopupLimitedEventNotification>& type) {
    type.Method("OnClickBack", &PopupLimitedEventNotification::OnClickBack)
        .Method("ShowLimitedEventPopup", &PopupLimitedEventNotification::ShowLimitedEventPopup);
}
ENGINE_TYPE(PopupLimitedEventNotification, Popup)

void PopupLimitedEventNotification::OnClickBack() {
    PlayClickSound();
    Hide();
}

void PopupLimitedEventNotification::ShowLimitedEventPopup() {
    OnClickBack();
    // Without a popup controller the teaser still closes and nothing opens.
    if (auto* popups = PopupController::Instance()) popups->Show<PopupLimitedEvent>();
}

} // namespace game
