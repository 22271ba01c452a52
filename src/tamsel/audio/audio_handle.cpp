/*
 * Plays one sound on the object's AudioSource and reports its stages through callbacks. Init
 * copies the settings and must come before Play, which starts PlayRoutine; that routine counts the
 * delay, the passes and the pauses frame by frame, while a second one, FadeRoutine, moves
 * fadeVolume_. The routines and the control methods meet in CurrentState: Pause and Stop change
 * it, and PlayRoutine reads it as it waits. A sound that runs to its end goes to
 * MagicAudio::Complete; one cut off by StopNow does not.
 */
#include "tamsel/audio/audio_handle.h"

#include "engine/audio/audio_source.h"
#include "engine/content/type.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "tamsel/audio/magic_audio.h"

#include <algorithm>
#include <stdexcept>

namespace Tamsel {

void AudioHandle::Describe(engine::Type<AudioHandle>& type) { type.Field("delay", &AudioHandle::delay_); }

float AudioHandle::Delta() { return Runtime::GetDeltaTime(MagicAudio::TimeMode()); }

void AudioHandle::ClearCallbacks() { onStart = onPlay = onPause = onCompleted = nullptr; }

void AudioHandle::Init(const Sound& sound, bool randomPitch) {
    if (source_ == nullptr) source_ = GetComponent<engine::AudioSource>();
    source_->clip = sound.clip;
    source_->group = sound.output;
    source_->playOnAwake = sound.playOnAwake;
    volume_ = std::clamp(sound.volume, 0.f, 1.f);
    source_->pitch = randomPitch ? engine::Random::Main().Range(sound.pitchMin, sound.pitchMax) : sound.pitch;
    source_->spatialBlend = sound.spatialBlend;
    source_->rolloff = sound.audioMode;
    source_->maxDistance = sound.maxRange;
    source_->loop = false;
    // PlayRoutine takes 0 as one pass, -1 as endless and n above 0 as n passes in all. It counts
    // the number down in place, so a new Init is needed to restore it.
    switch (sound.loop) {
    case SoundLoop::None:
        loopCount_ = 0;
        break;
    case SoundLoop::Loop:
        loopCount_ = -1;
        break;
    case SoundLoop::Number:
        loopCount_ = sound.loopCount;
        break;
    default:
        throw std::out_of_range("loop");
    }
    fadeVolume_ = sound.fadeVolume;
    fadeDuration_ = sound.fadeDuration;
}

void AudioHandle::ApplyVolume() {
    if (source_) source_->volume = fadeVolume_ * volume_;
}

void AudioHandle::SetVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

// Gives the played share of the clip from 0 to 1, not seconds: 3 s into a 12 s clip is 0.25. The
// length test also keeps the division from a zero divisor.
float AudioHandle::Length() const {
    if (CurrentState == AudioState::Stop || CurrentState == AudioState::AwaitStop) return 0;
    if (!source_ || !source_->clip || source_->clip->Length() <= 0) return 0;
    return std::clamp(static_cast<float>(source_->Time() / source_->clip->Length()), 0.f, 1.f);
}

void AudioHandle::Play(std::function<void(AudioHandle&)> onPlayCompleted) {
    object().SetActive(true);
    CurrentState = AudioState::AwaitPlaying;
    ApplyVolume();
    Run(onStart);
    StopRoutine(playHandle_);
    playHandle_ = StartRoutine(PlayRoutine(std::move(onPlayCompleted)));
}

engine::Routine AudioHandle::PlayRoutine(std::function<void(AudioHandle&)> onPlayCompleted) {
    // The start delay counts only while the sound awaits its start: a pause holds it, a stop ends it.
    float waited = 0;
    while (CurrentState != AudioState::AwaitPlaying || waited < delay_) {
        if (CurrentState == AudioState::Stop || CurrentState == AudioState::AwaitStop) co_return;
        co_await engine::NextFrame();
        if (CurrentState == AudioState::AwaitPlaying) waited += Delta();
    }
    CurrentState = AudioState::Playing;
    Run(onPlay);
    source_->SetTime(0);
    ApplyVolume();
    if (fadeDuration_ > 0) FadeIn(fadeDuration_);
    source_->Play();
    waitTime_ = 0;
    while (true) {
        // Pitch changes the speed: a 10 s clip at pitch 2 lasts 5 s.
        const float passLength = source_->clip ? static_cast<float>(source_->clip->Length()) / source_->pitch : 0;
        while (waitTime_ < passLength) {
            if (CurrentState == AudioState::Pause) {
                Run(onPause);
                while (CurrentState == AudioState::Pause)
                    co_await engine::NextFrame();
                // Goes back to the test without adding a step, so paused time does not count.
                // During AwaitPause the source still sounds while it fades, and the count goes on.
                continue;
            }
            waitTime_ += Delta();
            co_await engine::NextFrame();
        }
        // onCompleted runs after each pass, onPlayCompleted once after the last. A loopCount_ of 3
        // falls to 2, 1 and 0, so the third pass ends the loop.
        Run(onCompleted);
        if (loopCount_ > 0) {
            if (--loopCount_ == 0) break;
        } else if (loopCount_ != -1) {
            break;
        }
        source_->Play();
        waitTime_ = 0;
    }
    if (onPlayCompleted) onPlayCompleted(*this);
    CurrentState = AudioState::Stop;
    MagicAudio::Complete(*this);
}

void AudioHandle::StartFade(float time, bool in, std::function<void()> onCompleted) {
    // One fade runs at a time: a new one drops the old together with its callback. A Stop during
    // the fade-out of Pause thus keeps PauseNow from running.
    StopRoutine(fadeHandle_);
    fadeHandle_ = StartRoutine(FadeRoutine(time, in, std::move(onCompleted)));
}

engine::Routine AudioHandle::FadeRoutine(float time, bool in, std::function<void()> onCompleted) {
    float x = 0;
    while (x < time) {
        const float f = std::clamp(x / time, 0.f, 1.f);
        fadeVolume_ = in ? f : 1 - f;
        ApplyVolume();
        co_await engine::NextFrame();
        x += Delta();
    }
    // The loop leaves before it writes the end value, so that is set exactly here. With a time of
    // 0, which Resume may pass, the loop is skipped and the volume jumps to its end.
    fadeVolume_ = in ? 1.f : 0.f;
    ApplyVolume();
    Run(onCompleted);
}

void AudioHandle::FadeIn(float time) { StartFade(time, true, {}); }
void AudioHandle::FadeOut(float time, std::function<void()> onCompleted) {
    StartFade(time, false, std::move(onCompleted));
}

void AudioHandle::PauseNow() {
    CurrentState = AudioState::Pause;
    source_->Pause();
}

void AudioHandle::Pause() {
    if (!IsPlaying()) return;
    PreviousState = CurrentState;
    CurrentState = AudioState::AwaitPause;
    if (fadeDuration_ > 0)
        FadeOut(fadeDuration_, [this] { PauseNow(); });
    else
        PauseNow();
}

void AudioHandle::ForcePause() {
    if (!IsPlaying()) return;
    PreviousState = CurrentState;
    PauseNow();
}

void AudioHandle::Resume() {
    if (!IsPause()) return;
    CurrentState = PreviousState;
    source_->UnPause();
    FadeIn(fadeDuration_);
}

void AudioHandle::StopNow() {
    CurrentState = AudioState::Stop;
    if (source_) source_->Stop();
    // PlayRoutine is cut off here, so neither its completion callback nor MagicAudio::Complete
    // runs. When the fade-out of Stop calls this, FadeRoutine has no step left after its callback.
    StopRoutine(playHandle_);
    StopRoutine(fadeHandle_);
    object().SetActive(false);
}

void AudioHandle::Stop(std::function<void()> action) {
    if (CurrentState == AudioState::Stop || CurrentState == AudioState::AwaitStop) return;
    CurrentState = AudioState::AwaitStop;
    if (fadeDuration_ > 0) {
        FadeOut(fadeDuration_, [this, action = std::move(action)] {
            Run(action);
            StopNow();
        });
    } else {
        Run(action);
        StopNow();
    }
}

// Also ends a Stop that is still fading; the action given to that Stop then never runs, as its
// fade is dropped.
void AudioHandle::ForceStop() {
    if (CurrentState != AudioState::Stop) StopNow();
}

ENGINE_ENUM(AudioState, Stop, Playing, Pause, AwaitPlaying, AwaitPause, AwaitStop)
ENGINE_ENUM(SoundLoop, None, Loop, Number)
ENGINE_TYPE(AudioHandle)

} // namespace Tamsel
