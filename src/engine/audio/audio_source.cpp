/*
 * Turns the fields of enabled AudioSource components into playing voices and keeps them current
 * once a frame. OnEnable puts a source on AudioSystem's list and OnDisable takes it off. The
 * system's late-update hook steps the listed sources: each rebuilds its mix through MixOf, applies
 * it to the main voice and the one-shots, moves their clocks on and drops those that have ended.
 * Play and PlayOneShot use the same MixOf when they create a voice, so a sound starts at the right
 * volume and place. Listeners keep a list of their own, whose front supplies the ears.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/voice.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/owner.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

ENGINE_ENUM(AudioRolloff, Logarithmic, Linear)
ENGINE_TYPE(AudioSource)
ENGINE_TYPE(AudioListener)

namespace {

/// After every component's late update, so that this frame's moves and settings are heard.
constexpr int kAudioOrder = 100;

using audio_detail::Voice;
using audio_detail::VoiceMix;

} // namespace

/// Steps every enabled source once a frame.
class AudioSystem {
public:
    static AudioSystem& Get() {
        static AudioSystem system;
        return system;
    }
    void Add(AudioSource* s) {
        // 0 means that no hook exists yet. The first source installs it, and it stays when the
        // list becomes empty again, so later sources must not add a second one or clocks would run
        // at double speed.
        if (!hook_) hook_ = World::Main().AddHook(Phase::LateUpdate, kAudioOrder, [this] { Step(); });
        sources_.push_back(s);
    }
    void Remove(AudioSource* s) { std::erase(sources_, s); }

    static VoiceMix MixOf(const AudioSource& s, float scale) {
        VoiceMix mix;
        float group = s.group.empty() ? 1.0f : Audio::GroupVolume(s.group);
        // Only the volume is clamped to 1; the one-shot's scale and the group volumes multiply
        // freely. Volume 0.5, scale 0.8, group 0.5 and 1 for the unnamed group give 0.2.
        mix.gain = s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f) * scale * group * Audio::GroupVolume("");
        mix.pitch = s.pitch;
        mix.rolloff =
            s.rolloff == AudioRolloff::Linear ? audio_detail::Rolloff::Linear : audio_detail::Rolloff::Logarithmic;
        mix.minDistance = std::max(s.minDistance, 0.0f);
        mix.maxDistance = std::max(s.maxDistance, mix.minDistance);
        float blend = std::clamp(s.spatialBlend, 0.0f, 1.0f);
        // The offset is turned into the listener's own axes and then shortened by the blend. With
        // an unrotated listener at the origin, a source at (0, 0, 10) and a blend of 0.5 is heard
        // from (0, 0, 5). At blend 0 the offset keeps its default of zero.
        if (blend > 0.0f) {
            vec3 ear(0.0f);
            quat facing(1.0f, 0.0f, 0.0f, 0.0f);
            if (AudioListener* l = AudioListener::Current()) {
                ear = l->transform().Position();
                facing = l->transform().Rotation();
            }
            // A partly spatial source is drawn towards the listener: fully 2D sits at the ears.
            mix.relative = glm::inverse(facing) * (s.transform().Position() - ear) * blend;
        }
        return mix;
    }

private:
    void Step() {
        // Unscaled time keeps sounds at their own speed when game time is slowed. Under the global
        // pause the step still runs with 0 seconds, so settings are applied while clocks hold.
        double seconds = Audio::Paused() ? 0.0 : Clock::Main().UnscaledDeltaTime();
        // Iterates a copy because a step may change the list. The search below then skips a source
        // removed meanwhile, whose pointer may already dangle.
        std::vector<AudioSource*> snapshot = sources_;
        for (AudioSource* s : snapshot)
            if (std::find(sources_.begin(), sources_.end(), s) != sources_.end())
                Guarded("the audio step", [&] { s->Step(seconds); });
    }

    std::vector<AudioSource*> sources_;
    int hook_ = 0;
};

void AudioSource::Describe(engine::Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("mute", &AudioSource::mute)
        .Field("pitch", &AudioSource::pitch)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("rolloff", &AudioSource::rolloff)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("group", &AudioSource::group);
}

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() { AudioSystem::Get().Remove(this); }

void AudioSource::OnEnable() {
    AudioSystem::Get().Add(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Get().Remove(this);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warn("The audio source on {} cannot play while it is disabled.", object().Name());
        return;
    }
    // The old voice goes first, so that its device source is free again before the new voice asks
    // for one.
    main_.reset();
    if (!clip) return;
    main_ = std::make_unique<Voice>(clip, loop, startAt_, AudioSystem::MixOf(*this, 1.0f));
    startAt_ = 0.0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    float scale = std::max(volumeScale, 0.0f);
    oneShots_.push_back(
        {std::make_unique<Voice>(std::move(oneShot), false, 0.0, AudioSystem::MixOf(*this, scale)), scale});
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
    startAt_ = 0.0;
}

void AudioSource::Pause() {
    if (main_) main_->SetPaused(true);
}

void AudioSource::UnPause() {
    if (main_) main_->SetPaused(false);
}

bool AudioSource::IsPlaying() const { return main_ && !main_->Paused(); }
bool AudioSource::IsPaused() const { return main_ && main_->Paused(); }

double AudioSource::Time() const { return main_ ? main_->Time() : startAt_; }

// With no main voice the position is only remembered, clamped to the clip; the next Play that has
// a clip uses it once and resets it to 0.
void AudioSource::SetTime(double seconds) {
    if (main_)
        main_->Seek(seconds);
    else
        startAt_ = clip ? std::clamp(seconds, 0.0, clip->Length()) : 0.0;
}

float AudioSource::Progress() const {
    const std::shared_ptr<AudioClip>& c = main_ ? main_->Clip() : clip;
    if (!c || c->Length() <= 0) return 0.0f;
    return static_cast<float>(std::clamp(Time() / c->Length(), 0.0, 1.0));
}

void AudioSource::Step(double seconds) {
    if (main_) {
        main_->SetLoop(loop);
        main_->Apply(AudioSystem::MixOf(*this, 1.0f));
        if (!main_->Advance(seconds)) main_.reset();
    }
    std::erase_if(oneShots_, [&](OneShot& o) {
        o.voice->Apply(AudioSystem::MixOf(*this, o.scale));
        return !o.voice->Advance(seconds);
    });
}

namespace {
// Kept in the order of enabling: the listener enabled earliest is current, and when it is disabled
// the next one takes over.
std::vector<AudioListener*>& Listeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}
} // namespace

void AudioListener::OnEnable() { Listeners().push_back(this); }
void AudioListener::OnDisable() { std::erase(Listeners(), this); }
AudioListener* AudioListener::Current() { return Listeners().empty() ? nullptr : Listeners().front(); }

} // namespace engine
