#include "engine/app/application.h"

#include "engine/input/input.h"

#include <SDL.h>
#include <atomic>
#include <csignal>
#include <unistd.h>

namespace engine {

Event<bool> Application::focusChanged;
Event<bool> Application::pauseChanged;
Event<> Application::quitting;

namespace {
bool g_focused = true;
bool g_paused = false;
bool g_quit = false;
int g_targetFrameRate = 60;
std::atomic<bool> g_signalled{false};

/// A frame that never ends must not keep a signalled program alive: a display server that went away can leave the
/// graphics driver spinning inside a frame, where the quit is never seen. If the program is still running this long
/// after SIGINT or SIGTERM, the alarm's default action ends it.
constexpr unsigned kQuitGraceSeconds = 5;

void OnSignal(int) {
    g_signalled = true;
    alarm(kQuitGraceSeconds);
}

void OnWindowEvent(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        Application::Quit();
        return;
    }
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Application::SetFocused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Application::SetFocused(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        Application::SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        Application::SetPaused(false);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        Application::Quit();
        break;
    default:
        break;
    }
}
} // namespace

bool Application::Focused() { return g_focused; }
bool Application::Paused() { return g_paused; }
bool Application::QuitRequested() { return g_quit; }

void Application::SetFocused(bool focused) {
    if (g_focused == focused) return;
    g_focused = focused;
    focusChanged.Raise(focused);
}

void Application::SetPaused(bool paused) {
    if (g_paused == paused) return;
    g_paused = paused;
    pauseChanged.Raise(paused);
}

void Application::Quit() {
    if (g_quit) return;
    g_quit = true;
    SetFocused(false);
    SetPaused(true);
    quitting.Raise();
}

void Application::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // The input phase drains the window's queue; what is not input arrives here.
    Input::windowEvent.Subscribe(Forever(), [](const SDL_Event& e) { OnWindowEvent(e); });
}

void Application::PumpEvents() {
    if (g_signalled.exchange(false)) Quit();
}

void Application::WaitForEvents(int milliseconds) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Delay(static_cast<Uint32>(milliseconds));
        return;
    }
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, milliseconds) && !Input::HandleSdlEvent(e)) Input::windowEvent.Raise(e);
}

void Application::SetTargetFrameRate(int framesPerSecond) { g_targetFrameRate = framesPerSecond; }
int Application::TargetFrameRate() { return g_targetFrameRate; }

void Application::Reset() {
    alarm(0);
    g_focused = true;
    g_paused = false;
    g_quit = false;
    g_signalled = false;
}

} // namespace engine
