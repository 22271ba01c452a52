#pragma once
/// One pooled sound player: configured from a Sound, it waits its start delay, plays its passes, and goes
/// back to the pool by itself when it has finished. Pauses, resumes and stops fade the volume over the
/// sound's fade time. All its time runs on MagicAudio's one clock.
///
///     if (auto* h = Tamsel::MagicAudio::Play("coin")) h->onCompleted = [] { ... };
#include "tamsel/audio/sound.h"
#include "tamsel/core/base_mono.h"

#include <functional>

namespace engine {
class AudioSource;
template <class T> class Type;
} // namespace engine

namespace Tamsel {

class AudioHandle final : public BaseMono {
public:
    AudioState PreviousState = AudioState::Stop;
    AudioState CurrentState = AudioState::Stop;
    /// Set by the holder; a player taken from the pool again starts with none.
    std::function<void()> onStart, onPlay, onPause, onCompleted;

    static void Describe(engine::Type<AudioHandle>& type);

    /// Copies the sound onto the source; a loop kind outside the three is std::out_of_range.
    void Init(const Sound& sound, bool randomPitch);
    void Play(std::function<void(AudioHandle&)> onPlayCompleted = {});
    void Pause();
    void Resume();
    /// `action` runs when the stop has happened; nothing happens while already stopping or stopped.
    void Stop(std::function<void()> action = {});
    void ForcePause();
    void ForceStop();
    void FadeIn(float time);
    void FadeOut(float time, std::function<void()> onCompleted = {});

    [[nodiscard]] bool IsPlaying() const {
        return CurrentState == AudioState::Playing || CurrentState == AudioState::AwaitPlaying;
    }
    [[nodiscard]] bool IsPause() const {
        return CurrentState == AudioState::Pause || CurrentState == AudioState::AwaitPause;
    }
    /// The played fraction of the clip; 0 while stopped or stopping.
    [[nodiscard]] float Length() const;
    [[nodiscard]] float Volume() const { return volume_; }
    /// Clamped to 0..1; heard at the next volume update.
    void SetVolume(float volume);
    [[nodiscard]] engine::AudioSource* Source() const { return source_; }
    void ClearCallbacks();

private:
    engine::Routine PlayRoutine(std::function<void(AudioHandle&)> onPlayCompleted);
    engine::Routine FadeRoutine(float time, bool in, std::function<void()> onCompleted);
    void StartFade(float time, bool in, std::function<void()> onCompleted);
    void ApplyVolume();
    void PauseNow();
    void StopNow();
    static float Delta();
    static void Run(const std::function<void()>& f) {
        if (f) f();
    }

    engine::AudioSource* source_ = nullptr;
    float delay_ = 0;
    int loopCount_ = 0;
    float fadeVolume_ = 1;
    float fadeDuration_ = 0;
    engine::RoutineHandle fadeHandle_, playHandle_;
    float waitTime_ = 0;
    float volume_ = 1;
};

} // namespace Tamsel
