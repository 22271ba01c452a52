/*
 * Holds one lazily opened OpenAL device and context for the process, beside a separate record of
 * the pause flag and group volumes. Device questions all go through DeviceOpen, which tries once
 * and remembers the outcome. The mix needs no device: volumes are only stored for later lookup,
 * while a pause change is also passed on to the voices.
 */
#include "engine/audio/audio.h"

#include "engine/audio/device.h"
#include "engine/audio/voice.h"
#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <algorithm>
#include <map>

namespace engine {

namespace {

struct DeviceState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool tried = false;
    bool distanceModels = false;
    ~DeviceState() {
        if (!context) return;
        // The context must stop being current before it is destroyed, and the device can close
        // only once its context is gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

struct Mix {
    bool paused = false;
    std::map<std::string, float, std::less<>> groups;
};

Mix& TheMix() {
    static Mix mix;
    return mix;
}

} // namespace

namespace audio_detail {

bool DeviceOpen() {
    DeviceState& s = State();
    if (s.tried) return s.context != nullptr;
    // Set before the attempt, so a failure is final: later calls return false without retrying or
    // logging again.
    s.tried = true;
    s.device = alcOpenDevice(nullptr);
    if (s.device) s.context = alcCreateContext(s.device, nullptr);
    if (!s.context || !alcMakeContextCurrent(s.context)) {
        if (s.context) alcDestroyContext(s.context);
        if (s.device) alcCloseDevice(s.device);
        s.context = nullptr;
        s.device = nullptr;
        Log::Info("No sound device could be opened; the game plays silently.");
        return false;
    }
    // Extension queries need a current context, so this waits until alcMakeContextCurrent has
    // succeeded.
    s.distanceModels = alIsExtensionPresent("AL_EXT_source_distance_model");
    if (s.distanceModels) alEnable(AL_SOURCE_DISTANCE_MODEL);
    return true;
}

bool SourceDistanceModels() { return DeviceOpen() && State().distanceModels; }

} // namespace audio_detail

bool Audio::HasDevice() { return audio_detail::DeviceOpen(); }

void Audio::SetPaused(bool paused) {
    if (TheMix().paused == paused) return;
    TheMix().paused = paused;
    audio_detail::Voice::PauseEverything(paused);
}

bool Audio::Paused() { return TheMix().paused; }

void Audio::SetGroupVolume(std::string_view group, float volume) {
    // Out-of-range volumes are clamped before storing: 1.5 becomes 1, -0.2 becomes 0.
    TheMix().groups.insert_or_assign(std::string(group), std::clamp(volume, 0.0f, 1.0f));
}

float Audio::GroupVolume(std::string_view group) {
    const auto& groups = TheMix().groups;
    auto it = groups.find(group);
    return it == groups.end() ? 1.0f : it->second;
}

} // namespace engine
