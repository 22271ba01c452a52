#pragma once
/// The application's life as the device sees it. Window focus is focus; minimising and restoring are pause and
/// resume; closing the window, SIGINT and SIGTERM send focus lost, pause and quit, in that order, once.
#include "engine/core/event.h"

namespace engine {

class Application {
public:
    /// True when the window gains focus, false when it loses it.
    static Event<bool> focusChanged;
    /// True when the application is paused (minimised), false when it resumes.
    static Event<bool> pauseChanged;
    /// The last thing heard before the program ends.
    static Event<> quitting;

    [[nodiscard]] static bool Focused();
    [[nodiscard]] static bool Paused();
    /// Raise the events on a real change only.
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    /// Focus lost, pause, quit; later calls do nothing.
    static void Quit();
    [[nodiscard]] static bool QuitRequested();

    /// Listens to the window and to SIGINT and SIGTERM (which ask for a quit at the next PumpEvents). Once.
    /// A program still running five seconds after such a signal is ended by SIGALRM, so a loop stuck inside a
    /// frame cannot outlive it.
    static void Install();
    /// Turns a pending SIGINT or SIGTERM into Quit(). The window's own events arrive through the input phase.
    static void PumpEvents();
    /// Sleeps until an event arrives or the time passes (a paused application).
    static void WaitForEvents(int milliseconds);
    /// Frames a second the program's loop aims at; 0 or less runs as fast as the display allows.
    static void SetTargetFrameRate(int framesPerSecond);
    [[nodiscard]] static int TargetFrameRate();

    /// Resets to focused, running and not quitting, and calls off a signal's deadline (tests).
    static void Reset();
};

} // namespace engine
