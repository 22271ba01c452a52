#pragma once
/// A question the device's own services put to the player (the consent form, the store's review), drawn by the
/// engine above everything in the game's look. The template's buttons call Accept or Decline; the dialog
/// answers once and is gone.
#include "engine/scene/component.h"

#include <functional>
#include <string_view>

namespace engine {
template <class T> class Type;
} // namespace engine

namespace platform {

class ServiceDialog final : public engine::Component {
public:
    static void Describe(engine::Type<ServiceDialog>& type);

    /// Opens the template and calls done(accepted) once, on the frame the player answers. The dialog survives
    /// changes of screen. Returns false, with an error, when the template cannot be opened.
    static bool Open(std::string_view templatePath, std::function<void(bool)> done);
    /// The dialog on screen, if any.
    [[nodiscard]] static ServiceDialog* Current();

    void Accept() { Answer(true); }
    void Decline() { Answer(false); }

private:
    void Answer(bool accepted);
    std::function<void(bool)> done_;
};

} // namespace platform
