#include "game/flow/start_up.h"

#include "engine/app/application.h"
#include "engine/content/templates.h"
#include "engine/core/owner.h"
#include "game/screens/settings/language_choice.h"
#include "tamsel/core/physics_step.h"
#include "tamsel/core/runtime.h"
#include "tamsel/ui/popup.h"

namespace game {

namespace {
void Relay() {
    // Once a process: the framework keeps its own listeners across screens.
    static const bool relayed = [] {
        engine::Application::focusChanged.Subscribe(engine::Forever(),
                                                    [](bool focused) { Tamsel::Runtime::NotifyFocus(focused); });
        engine::Application::pauseChanged.Subscribe(engine::Forever(),
                                                    [](bool paused) { Tamsel::Runtime::NotifyPause(paused); });
        engine::Application::quitting.Subscribe(engine::Forever(), [] { Tamsel::Runtime::NotifyQuit(); });
        return true;
    }();
    (void)relayed;
}
} // namespace

void StartUp::Begin() {
    // The framework's own start-up hooks come before any object of the first screen.
    Tamsel::VariableFrameRatePhysicsSystem::Initialize();
    Tamsel::UI::Popup::Initialize();
    LanguageChoice::UseStartLanguage();
    engine::LoadScene(kLoadingScene);
    Tamsel::Runtime::AutoInitialize();
    Relay();
}

} // namespace game
