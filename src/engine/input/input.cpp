/*
 * Turns SDL events and injected calls into one stream of finger, key and text events, applied once
 * per frame. The input-phase hook first drains the window: HandleSdlEvent translates input into
 * calls such as Press or Type, which append to the queue, and what it turns down goes straight to
 * windowEvent. Process then replays the queue in arrival order, updating the finger list and
 * raising the public events. All of it shares the one State behind S(), which has no lock, so
 * calls belong on the thread that runs the frame.
 */
#include "engine/input/input.h"

#include "engine/core/clock.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"

#include <SDL.h>
#include <algorithm>
#include <map>

namespace engine {

Event<const Finger&> Input::fingerDown;
Event<const Finger&> Input::fingerUpdate;
Event<const Finger&> Input::fingerUp;
Event<> Input::backPressed;
Event<const std::string&> Input::textTyped;
Event<Input::EditKey> Input::editKey;
Event<const SDL_Event&> Input::windowEvent;

namespace {

struct Raw {
    enum class Kind { Down, Move, Up, Back, Text, Edit } kind;
    int index = 0;
    vec2 screen{0};
    std::string text;
    Input::EditKey key = Input::EditKey::Enter;
};

struct State {
    std::vector<Finger> fingers;
    std::vector<Raw> queue;
    bool multiTouch = false;
    vec2 screenSize{1080, 1920};
    std::function<bool(vec2)> interfaceTest;
    bool textInput = false;
    std::string clipboard; // used when no window system is there
    std::map<SDL_FingerID, int> touchIndex;
    bool hooked = false;
};

// Built on first use, so static initialisers can reach it whatever order they run in.
State& S() {
    static State s;
    return s;
}

void DrainWindow() {
    if (!Display::IsOpen()) return;
    // Taken from the window every frame: without a window manager no size event ever comes, and the fingers'
    // flip from the top needs the drawable's real height.
    ivec2 drawable = Display::PixelSize();
    Input::SetScreenSize({float(drawable.x), float(drawable.y)});
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Display::Refresh();
            ivec2 size = Display::PixelSize();
            Input::SetScreenSize({float(size.x), float(size.y)});
        }
        if (!Input::HandleSdlEvent(e)) Input::windowEvent.Raise(e);
    }
}

// Adds the hook a single time, however often it is called. A second Process in the same frame
// would age the fingers twice and zero their ScreenDelta.
void EnsureHooked() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    World::Main().AddHook(Phase::Input, -100, [] {
        DrainWindow();
        Input::Process(Clock::Main().UnscaledDeltaTime());
    });
}

// The input phase runs from the start, so that window events are drained even before any finger.
[[maybe_unused]] const bool kHooked = (EnsureHooked(), true);

void Queue(Raw raw) {
    EnsureHooked();
    S().queue.push_back(std::move(raw));
}

// The pointer goes stale once a finger is added or removed, so don't keep it past the next Process
// or Reset.
Finger* Find(int index) {
    for (Finger& f : S().fingers)
        if (f.index == index) return &f;
    return nullptr;
}

// Gives a new touch the lowest index that no current touch holds: with 0 and 2 in use it gets 1.
// An unknown id without create yields -1, and the callers drop the event.
int TouchIndex(SDL_FingerID id, bool create) {
    auto& map = S().touchIndex;
    if (auto it = map.find(id); it != map.end()) return it->second;
    if (!create) return -1;
    int index = 0;
    for (bool taken = true; taken; ++index) {
        taken = false;
        for (auto& [_, i] : map)
            taken |= i == index;
        if (!taken) break;
    }
    map[id] = index;
    return index;
}

} // namespace

const std::vector<Finger>& Input::Fingers() { return S().fingers; }
const Finger* Input::FindFinger(int index) { return Find(index); }
void Input::SetMultiTouch(bool on) { S().multiTouch = on; }
bool Input::MultiTouch() { return S().multiTouch; }
void Input::SetScreenSize(vec2 size) { S().screenSize = size; }
vec2 Input::ScreenSize() { return S().screenSize; }
bool Input::IsOverInterface(vec2 screen) { return S().interfaceTest && S().interfaceTest(screen); }
void Input::SetInterfaceTest(std::function<bool(vec2)> test) { S().interfaceTest = std::move(test); }

void Input::Press(int index, vec2 screen) { Queue({Raw::Kind::Down, index, screen}); }
void Input::Move(int index, vec2 screen) { Queue({Raw::Kind::Move, index, screen}); }
void Input::Release(int index) { Queue({Raw::Kind::Up, index}); }
void Input::Back() { Queue({Raw::Kind::Back}); }
void Input::Type(std::string text) { Queue({Raw::Kind::Text, 0, {}, std::move(text)}); }
void Input::Edit(EditKey key) { Queue({Raw::Kind::Edit, 0, {}, {}, key}); }

// Ages the held fingers, replays the queue, then raises fingerUpdate. Several moves in one frame
// add up to one ScreenDelta: x going from 100 to 130 to 150 gives 50. A finger that goes down and
// lifts within one frame gets fingerDown and fingerUp but no fingerUpdate.
void Input::Process(float deltaTime) {
    State& s = S();
    for (Finger& f : s.fingers) {
        f.lastScreenPosition = f.screenPosition;
        f.age += deltaTime;
    }
    // Fingers held since an earlier frame; those after them in the list went down in this one.
    std::size_t earlier = s.fingers.size();
    std::vector<Raw> queue;
    // Handlers may queue input while this runs; the swap leaves that for the next Process and
    // keeps this loop's vector unchanged.
    queue.swap(s.queue);
    for (Raw& r : queue) {
        switch (r.kind) {
        case Raw::Kind::Down: {
            // With multi-touch off and finger 0 held, earlier is 1, so a press of finger 1 is
            // dropped and its later moves and release find nothing. If the release of 0 comes
            // first in the queue, earlier has fallen to 0 and the press counts.
            if (Find(r.index) || (!s.multiTouch && earlier > 0)) break;
            Finger f;
            f.index = r.index;
            f.screenPosition = f.lastScreenPosition = f.startScreenPosition = r.screen;
            f.startedOverInterface = IsOverInterface(r.screen);
            s.fingers.push_back(f);
            Finger copy = f; // handlers may press or lift other fingers
            fingerDown.Raise(copy);
            break;
        }
        case Raw::Kind::Move:
            if (Finger* f = Find(r.index)) f->screenPosition = r.screen;
            break;
        case Raw::Kind::Up: {
            auto it =
                std::find_if(s.fingers.begin(), s.fingers.end(), [&](const Finger& f) { return f.index == r.index; });
            if (it == s.fingers.end()) break;
            // Lifting a finger that went down in this same frame must not lower the count of those
            // held before.
            if (static_cast<std::size_t>(it - s.fingers.begin()) < earlier) --earlier;
            Finger copy = *it;
            s.fingers.erase(it);
            fingerUp.Raise(copy);
            break;
        }
        case Raw::Kind::Back:
            backPressed.Raise();
            break;
        case Raw::Kind::Text:
            if (s.textInput) textTyped.Raise(r.text);
            break;
        case Raw::Kind::Edit:
            if (s.textInput) editKey.Raise(r.key);
            break;
        }
    }
    // A handler may empty the list by calling Reset, so the loop walks a copy and skips fingers
    // that are gone.
    std::vector<Finger> snapshot = s.fingers;
    for (const Finger& f : snapshot)
        if (Find(f.index)) fingerUpdate.Raise(f);
}

// Raises no fingerUp for the fingers it drops. The hook, screen size, multi-touch setting,
// interface test and clipboard stay. A touch still held is unknown afterwards, so its motion and
// up events are ignored.
void Input::Reset() {
    State& s = S();
    s.fingers.clear();
    s.queue.clear();
    s.touchIndex.clear();
    s.textInput = false;
}

bool Input::HandleSdlEvent(const SDL_Event& e) {
    State& s = S();
    // Mouse positions are window points; fingers are drawable pixels from the lower left.
    float density = Display::IsOpen() ? Display::PixelDensity() : 1.f;
    auto fromTop = [&](float x, float y) { return vec2(x, s.screenSize.y - y); };
    // With a density of 2 and a height of 1920, a mouse at point (100, 50) becomes pixel (200,
    // 1820).
    auto fromPoints = [&](float x, float y) { return fromTop(x * density, y * density); };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL can also report a touch as a mouse event under this id; the finger events already
        // cover it, so it is swallowed.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        Press(0, fromPoints(float(e.button.x), float(e.button.y)));
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        Move(0, fromPoints(float(e.motion.x), float(e.motion.y)));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        Release(0);
        return true;
    case SDL_FINGERDOWN:
        // SDL gives touch positions as fractions of the window, so they need no density: y 0.75 of
        // 1920 is 1440 from the top, 480 from the bottom.
        Press(TouchIndex(e.tfinger.fingerId, true),
              fromTop(e.tfinger.x * s.screenSize.x, e.tfinger.y * s.screenSize.y));
        return true;
    case SDL_FINGERMOTION:
        if (int i = TouchIndex(e.tfinger.fingerId, false); i >= 0)
            Move(i, fromTop(e.tfinger.x * s.screenSize.x, e.tfinger.y * s.screenSize.y));
        return true;
    case SDL_FINGERUP:
        if (int i = TouchIndex(e.tfinger.fingerId, false); i >= 0) {
            Release(i);
            // The index is free at once although the Release is still queued: a new touch that
            // reuses it has its Press queued behind that Release.
            s.touchIndex.erase(e.tfinger.fingerId);
        }
        return true;
    case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            Back();
            break;
        case SDLK_BACKSPACE:
            Edit(EditKey::Backspace);
            break;
        case SDLK_DELETE:
            Edit(EditKey::Delete);
            break;
        case SDLK_LEFT:
            Edit(EditKey::Left);
            break;
        case SDLK_RIGHT:
            Edit(EditKey::Right);
            break;
        case SDLK_HOME:
            Edit(EditKey::Home);
            break;
        case SDLK_END:
            Edit(EditKey::End);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            Edit(EditKey::Enter);
            break;
        case SDLK_v:
            if ((e.key.keysym.mod & KMOD_CTRL) && s.textInput) Type(Clipboard());
            break;
        default:
            break;
        }
        return true;
    case SDL_TEXTINPUT:
        Type(e.text.text);
        return true;
    case SDL_WINDOWEVENT:
        return false; // sizes come from the drawable, not the window's points
    default:
        return false;
    }
}

// The flag alone decides whether Process passes text on, so injected text works without SDL's
// video running.
void Input::StartTextInput() {
    S().textInput = true;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Input::StopTextInput() {
    S().textInput = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool Input::TextInputActive() { return S().textInput; }

// The stored copy also serves when the system clipboard holds no text. SDL allocates the string it
// returns, hence the SDL_free after copying.
std::string Input::Clipboard() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
    }
    return S().clipboard;
}

void Input::SetClipboard(const std::string& text) {
    S().clipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

} // namespace engine
