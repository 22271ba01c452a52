#include "game/flow/start_up.h"

#include "engine/app/application.h"
#include "engine/content/templates.h"
#include "engine/core/owner.h"
#include "tamsel/core/runtime.h"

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
    engine::LoadScene(kLoadingScene);
    Tamsel::Runtime::AutoInitialize();
    Relay();
}

} // namespace game
