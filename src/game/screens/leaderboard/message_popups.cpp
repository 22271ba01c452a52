/*
 * Gives both message screens the same OK sequence: click sound, Hide, then the stored action, so
 * an action that opens another screen runs after this one was told to close.
 */
#include "game/screens/leaderboard/message_popups.h"

#include "engine/content/type.h"
#include "engine/ui/text.h"
#include "game/screens/screen_actions.h"

namespace Tamsel::GameService {

void PopupNotification::Describe(engine::Type<PopupNotification>& type) {
    type.Field("txtMessage", &PopupNotification::txtMessage).Method("OnClickOk", &PopupNotification::OnClickOk);
}
ENGINE_TYPE(PopupNotification, game::Popup)

void PopupNotification::Message(const std::string& text) {
    if (engine::Text* label = txtMessage.Get()) {
        label->richText = false;
        label->SetText(text);
    }
}

std::string PopupNotification::MessageText() const {
    const engine::Text* label = txtMessage.Get();
    // An unset label reads as an empty message.
    return label ? label->text : std::string{};
}

void PopupNotification::OnClickOk() {
    game::PlayClickSound();
    Hide();
    // The action stays stored after the call, so each later OK runs it again until Ok replaces it.
    if (actionOk) actionOk();
}

void PopupNoInternet::Describe(engine::Type<PopupNoInternet>& type) {
    type.Method("OnClickOk", &PopupNoInternet::OnClickOk);
}
ENGINE_TYPE(PopupNoInternet, game::Popup)

void PopupNoInternet::OnClickOk() {
    game::PlayClickSound();
    Hide();
    if (actionOk) actionOk();
}

} // namespace Tamsel::GameService
