#pragma once
/// One sound playing: a clip, its own clock, and (with a device) the device source that makes it heard. Its
/// clock is the truth for position and end, so lengths and progress are the same with no device at all.
#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

#include <memory>

namespace engine::audio_detail {

enum class Rolloff { Logarithmic, Linear };

/// What the owning source wants this frame.
struct VoiceMix {
    float gain = 1.0f;
    float pitch = 1.0f;
    /// Position relative to the listener: x right, y up, z ahead.
    vec3 relative{0.0f};
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

class Voice {
public:
    Voice(std::shared_ptr<AudioClip> clip, bool loop, double startSeconds, const VoiceMix& mix);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Moves the clock on by real seconds (times the pitch); false once a clip that does not loop has ended.
    bool Advance(double seconds);
    void Apply(const VoiceMix& mix);
    void SetPaused(bool paused);
    void SetLoop(bool loop);
    void Seek(double seconds);

    [[nodiscard]] double Time() const { return time_; }
    [[nodiscard]] bool Paused() const { return paused_; }
    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

    /// The global pause: every voice's device source stops or goes on; the clocks are held by the caller.
    static void PauseEverything(bool paused);

private:
    static constexpr int kStreamBuffers = 4;
    void StartDevice();
    void Refill();
    bool DecodeInto(unsigned buffer);
    void Resume();

    std::shared_ptr<AudioClip> clip_;
    bool loop_;
    double time_;
    float pitch_ = 1.0f;
    bool paused_ = false;
    unsigned source_ = 0;
    void* decoder_ = nullptr; // streamed clips only
    unsigned buffers_[kStreamBuffers] = {};
    bool decodedToEnd_ = false;
};

} // namespace engine::audio_detail
