#pragma once
/// Fingers: the mouse is one finger, touches are more. Screen positions are pixels from the lower-left corner
/// of the window, y up. Raw events (from the window or injected by a headless driver) queue up and are applied at
/// the start of the frame, in arrival order, through one path:
///
///     Input::fingerDown.Subscribe(this, &Enviroment::OnFingerDown);   // removed with the owner
///     void OnFingerDown(const Finger& f) { if (f.startedOverInterface) return; ... }
///
/// fingerUpdate runs every frame for each finger on the screen, after the frame's downs and moves.
#include "engine/core/event.h"
#include "engine/core/math.h"

#include <functional>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {

struct Finger {
    int index = 0; // 0 for the mouse and the first touch
    vec2 screenPosition{0};
    vec2 lastScreenPosition{0};
    vec2 startScreenPosition{0};
    float age = 0; // seconds on the screen
    bool startedOverInterface = false;
    [[nodiscard]] vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
};

class Input {
public:
    static Event<const Finger&> fingerDown;
    static Event<const Finger&> fingerUpdate;
    static Event<const Finger&> fingerUp;
    /// The back key (Escape on the desktop).
    static Event<> backPressed;
    /// Text typed while text input is on, in UTF-8.
    static Event<const std::string&> textTyped;
    /// Editing keys while text input is on.
    enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };
    static Event<EditKey> editKey;

    /// Fingers on the screen now, in the order they went down.
    static const std::vector<Finger>& Fingers();
    static const Finger* FindFinger(int index);
    [[nodiscard]] static bool AnyFingerDown() { return !Fingers().empty(); }

    /// With multi-touch off (the default) a finger that goes down while an earlier one is held is ignored until
    /// that lifts; fingers that go down in the same frame all count, so two pins touched at once are both pulled.
    static void SetMultiTouch(bool on);
    [[nodiscard]] static bool MultiTouch();

    /// The window's drawable size in pixels; the window keeps it current.
    static void SetScreenSize(vec2 size);
    [[nodiscard]] static vec2 ScreenSize();

    /// Whether a screen point lies over an interface element that takes touches. The interface module
    /// installs the test; without it nothing is over the interface.
    [[nodiscard]] static bool IsOverInterface(vec2 screen);
    static void SetInterfaceTest(std::function<bool(vec2)> test);

    // The one route in: the window's events and a headless driver's both land here.
    static void Press(int index, vec2 screen);
    static void Move(int index, vec2 screen);
    static void Release(int index);
    static void Back();
    static void Type(std::string text);
    static void Edit(EditKey key);
    /// Translates one window event; returns false when it is not an input event.
    static bool HandleSdlEvent(const SDL_Event& event);
    /// Window events that are not input (focus, minimise, quit), for the application's lifecycle. The input
    /// phase drains the window's queue each frame while a window is open, and keeps the drawable size current.
    static Event<const SDL_Event&> windowEvent;

    static void StartTextInput();
    static void StopTextInput();
    [[nodiscard]] static bool TextInputActive();
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    /// Applies the queued events and raises the updates; the frame does it, tests may call it.
    static void Process(float deltaTime);
    /// Forgets every finger and queued event (tests, a change of profile).
    static void Reset();
};

} // namespace engine
