/*
 * Turns a request to vibrate into an event, a journal entry and a rumble on whatever SDL device
 * can play it. Both public calls go through Buzz, which announces and records before playing, so
 * listeners and the journal see a buzz even on a machine without such a device. The device is
 * opened on demand, kept for later buzzes and dropped when it fails.
 */
#include "platform/device/vibrator.h"

#include "engine/core/log.h"
#include "platform/journal/journal.h"

#include <SDL.h>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {

engine::Event<std::chrono::milliseconds> Vibrator::vibrated;

namespace {

constexpr Uint16 kFullStrength = 0xFFFF;

/// The device that plays the buzz: a haptic device (a phone's vibrator, force feedback) or a game pad that
/// rumbles. Looked for at the first buzz, and again once it is unplugged.
struct Rumble {
    bool started = false;
    SDL_Haptic* haptic = nullptr;
    SDL_Joystick* pad = nullptr;

    void Forget() {
        if (haptic) SDL_HapticClose(haptic);
        if (pad) SDL_JoystickClose(pad);
        haptic = nullptr;
        pad = nullptr;
    }

    bool Find() {
        if (!started) {
            // Set whatever the outcome, so the subsystems are started, and a failure logged, once.
            // The search below runs again at each buzz until a device is found, so a pad plugged
            // in later is picked up.
            started = true;
            if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK) != 0)
                engine::Log::Info("No vibration: {}", SDL_GetError());
        }
        if (pad && !SDL_JoystickGetAttached(pad)) Forget();
        if (haptic || pad) return true;
        // Each subsystem is asked about separately, since one may be running though starting the
        // pair failed.
        if (SDL_WasInit(SDL_INIT_HAPTIC)) {
            for (int i = 0; i < SDL_NumHaptics() && !haptic; ++i) {
                haptic = SDL_HapticOpen(i);
                if (haptic && (SDL_HapticRumbleSupported(haptic) != SDL_TRUE || SDL_HapticRumbleInit(haptic) != 0)) {
                    // Closed at once, so a device that can't rumble isn't left open when the
                    // search moves on.
                    SDL_HapticClose(haptic);
                    haptic = nullptr;
                }
            }
        }
        if (!haptic && SDL_WasInit(SDL_INIT_JOYSTICK)) {
            for (int i = 0; i < SDL_NumJoysticks() && !pad; ++i) {
                pad = SDL_JoystickOpen(i);
                if (pad && SDL_JoystickHasRumble(pad) != SDL_TRUE) {
                    SDL_JoystickClose(pad);
                    pad = nullptr;
                }
            }
        }
        return haptic || pad;
    }

    void Play(float strength, std::chrono::milliseconds length) {
        if (!Find()) return;
        // Capped before narrowing: 4294967296 ms would otherwise wrap round to 0.
        const auto ms = static_cast<Uint32>(std::min<std::chrono::milliseconds::rep>(length.count(), SDL_MAX_UINT32));
        if (haptic) {
            // This buzz is lost, but the next one searches afresh.
            if (SDL_HapticRumblePlay(haptic, strength, ms) != 0) Forget();
            return;
        }
        // Expects a strength from 0 to 1: 0.5 gives 32767, sent to both motors.
        const auto level = static_cast<Uint16>(strength * kFullStrength);
        if (SDL_JoystickRumble(pad, level, level, ms) != 0) Forget();
    }
};

Rumble& Device() {
    static Rumble rumble;
    return rumble;
}

void Buzz(float strength, std::chrono::milliseconds length) {
    // Zero and negative lengths stop here, before the event and the journal.
    if (length.count() <= 0) return;
    Vibrator::vibrated.Raise(length);
    Journal::Record("haptics", "Vibrate", nlohmann::json{{"milliseconds", length.count()}, {"strength", strength}});
    Device().Play(strength, length);
}

} // namespace

void Vibrator::Vibrate() { Buzz(kDefaultStrength, kDefaultLength); }

void Vibrator::Vibrate(std::chrono::milliseconds length) { Buzz(1.0f, length); }

} // namespace platform
