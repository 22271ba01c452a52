#pragma once
/// The leaderboard's two message screens: a message with OK (failed sign-ins and requests), and the notice that
/// the device is offline. OK closes the screen and then runs the action given to Ok, if any.
#include "engine/core/handle.h"
#include "game/screens/popup.h"

#include <functional>
#include <string>

namespace engine {
class Text;
template <class T> class Type;
} // namespace engine

namespace Tamsel::GameService {

class PopupNotification final : public game::Popup {
public:
    engine::Handle<engine::Text> txtMessage;

    static void Describe(engine::Type<PopupNotification>& type);

    /// The message, shown as plain text: backend messages are never read as markup.
    void Message(const std::string& text);
    [[nodiscard]] std::string MessageText() const;
    /// Replaces the action OK runs after it closes the screen.
    void Ok(std::function<void()> action) { actionOk = std::move(action); }
    void OnClickOk();

private:
    std::function<void()> actionOk;
};

class PopupNoInternet final : public game::Popup {
public:
    static void Describe(engine::Type<PopupNoInternet>& type);

    void Ok(std::function<void()> action) { actionOk = std::move(action); }
    void OnClickOk();

private:
    std::function<void()> actionOk;
};

} // namespace Tamsel::GameService
