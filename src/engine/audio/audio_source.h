#pragma once
/// Plays clips from its object. One main clip (Play, Pause, Stop, loop, time) and any number of overlapping
/// one-shots that end by themselves. Volume, mute, pitch, 3D settings and the mixer group apply to both and
/// take effect at the end of the frame; positions follow the transform.
///
///     source->SetClip(Assets::Load<AudioClip>("sounds/SFX_Click_Button.ogg"));
///     source->PlayOneShot(clip);
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

template <class T> class Type;
namespace audio_detail {
class Voice;
}

/// How loudness falls with distance between the minimum and the maximum distance.
enum class AudioRolloff { Logarithmic, Linear };

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool playOnAwake = false;
    bool loop = false;
    float volume = 1.0f;
    bool mute = false;
    float pitch = 1.0f;
    /// 0 plays as if at the listener, 1 fully positioned in the world.
    float spatialBlend = 0.0f;
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    /// The mixer group whose volume scales this source (Audio::SetGroupVolume); empty for none.
    std::string group;

    static void Describe(engine::Type<AudioSource>& type);

    AudioSource();
    ~AudioSource() override;

    /// Starts the clip from the beginning (or from a time set while stopped); a paused clip starts over too.
    void Play();
    /// Plays a clip once beside whatever plays; volumeScale multiplies the source's volume.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    /// Ends the main clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    /// The main clip has started and not ended; a paused clip counts as not playing.
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPaused() const;
    /// Seconds into the main clip.
    [[nodiscard]] double Time() const;
    void SetTime(double seconds);
    /// Time over the clip's length, 0 to 1; 0 with no clip.
    [[nodiscard]] float Progress() const;
    [[nodiscard]] std::size_t OneShotCount() const { return oneShots_.size(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    /// The sound system's step at the end of each frame: clocks, ends, and what the device should hear.
    void Step(double seconds);

    std::unique_ptr<audio_detail::Voice> main_;
    struct OneShot {
        std::unique_ptr<audio_detail::Voice> voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
    double startAt_ = 0.0;
};

} // namespace engine
