#pragma once
/// What a designer says about one sound: its clip, how it loops, its fades, volume, pitch and 3D settings.
/// A preset gathers sounds with the player template (an object with an AudioSource and an AudioHandle).
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
template <class T> class Type;
} // namespace engine

namespace Tamsel {

enum class AudioState { Stop = 0, Playing = 1, Pause = 2, AwaitPlaying = 3, AwaitPause = 4, AwaitStop = 5 };
enum class SoundLoop { None = 0, Loop = 1, Number = 2 };

struct Sound {
    std::string developerDescription;
    std::string id;
    std::string soundName;
    std::shared_ptr<engine::AudioClip> clip;
    /// The mixer group; empty for none.
    std::string output;
    SoundLoop loop = SoundLoop::None;
    int loopCount = 1;
    bool playOnAwake = false;
    /// The fade factor a player starts at, before its first fade.
    float fadeVolume = 0.5f;
    /// The length of every fade of this sound.
    float fadeDuration = 0.25f;
    float volume = 1;
    float pitch = 1;
    float pitchMin = 0, pitchMax = 0;
    float spatialBlend = 1;
    engine::AudioRolloff audioMode = engine::AudioRolloff::Logarithmic;
    float maxRange = 3000;

    [[nodiscard]] const std::string& ID() const { return id; }
    static void Describe(engine::Type<Sound>& type);
};

struct SoundPreset {
    std::string developerDescription;
    engine::Handle<engine::Object> prefab;
    std::vector<std::shared_ptr<Sound>> sounds;
    [[nodiscard]] engine::Object* Prefab() const { return prefab.Get(); }
    [[nodiscard]] const std::vector<std::shared_ptr<Sound>>& Sounds() const { return sounds; }
    static void Describe(engine::Type<SoundPreset>& type);
};

} // namespace Tamsel
