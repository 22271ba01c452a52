/*
 * Plays one clip per Voice through OpenAL while a clock of its own decides position and end. The
 * constructor applies the mix and starts the device source; from then on the owner calls Apply and
 * Advance each frame. Clips held whole use the clip's shared buffer and the device's looping,
 * while streamed clips are decoded in chunks into a small queue that Advance tops up through
 * Refill. Without a device, or when no source is left, source_ stays 0 and only the clock runs.
 * The Live list lets the global pause reach each voice.
 */
#include "engine/audio/voice.h"

#include "engine/audio/audio.h"
#include "engine/audio/device.h"
#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <algorithm>
#include <cmath>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
#include <vector>

namespace engine::audio_detail {

namespace {

// Frames per stream buffer. Four buffers hold 32768 frames, about 0.74 seconds at 44100 Hz; a
// frame that takes longer than the queue lasts causes a gap.
constexpr int kChunkFrames = 8192;

std::vector<Voice*>& Live() {
    static std::vector<Voice*> voices;
    return voices;
}

stb_vorbis* Decoder(void* p) { return static_cast<stb_vorbis*>(p); }

/// A refused call is a fault in this module, never the player's: say so loudly.
void Check(const char* what) {
    if (ALenum error = alGetError(); error != AL_NO_ERROR)
        Log::Error("The sound device refused to {}: {}", what, alGetString(error));
}

} // namespace

Voice::Voice(std::shared_ptr<AudioClip> clip, bool loop, double startSeconds, const VoiceMix& mix)
    : clip_(std::move(clip)), loop_(loop), time_(std::clamp(startSeconds, 0.0, clip_->Length())) {
    Live().push_back(this);
    if (!DeviceOpen()) {
        pitch_ = mix.pitch;
        return;
    }
    // Clears an error left by an earlier call, which would otherwise be taken for a failure to
    // create this source.
    alGetError();
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) source_ = 0; // out of device voices: this one is only clocked
    // Comes before StartDevice so that the first samples are not heard at the default volume and
    // position.
    Apply(mix);
    StartDevice();
}

Voice::~Voice() {
    std::erase(Live(), this);
    if (source_) {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
    }
    // Follows the deletion of the source, since OpenAL refuses to delete a buffer that is still
    // attached to one.
    if (buffers_[0]) alDeleteBuffers(kStreamBuffers, buffers_);
    if (decoder_) stb_vorbis_close(Decoder(decoder_));
}

// Starts the device at time_, for a new voice and after a seek. Stopping a streamed source and
// detaching its buffers empties the queue, which frees all of buffers_ for decoding from the new
// position.
void Voice::StartDevice() {
    if (!source_) return;
    alSourceStop(source_);
    if (clip_->Streamed()) {
        alSourcei(source_, AL_BUFFER, 0);
        // Device looping would repeat the queued chunks and not the clip; DecodeInto does the
        // looping for streams.
        alSourcei(source_, AL_LOOPING, AL_FALSE);
        if (!decoder_) {
            const std::string& bytes = clip_->Encoded();
            decoder_ = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), nullptr, nullptr);
            alGenBuffers(kStreamBuffers, buffers_);
        }
        if (!decoder_) return;
        stb_vorbis_seek(Decoder(decoder_), static_cast<unsigned>(time_ * clip_->SampleRate()));
        decodedToEnd_ = false;
        for (unsigned b : buffers_)
            if (DecodeInto(b)) alSourceQueueBuffers(source_, 1, &b);
    } else {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip_->Buffer()));
        alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
        alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(time_));
    }
    if (!paused_ && !Audio::Paused()) alSourcePlay(source_);
    Check("start a sound");
}

// Fills one buffer and returns false when nothing is left. The decoder returns frames per channel
// but takes its room in samples, hence the factor of channels. A looping clip wraps inside the
// chunk, so no gap is heard. Without looping, 10000 frames give chunks of 8192 and 1808, and the
// third call returns false.
bool Voice::DecodeInto(unsigned buffer) {
    if (decodedToEnd_) return false;
    int channels = clip_->Channels();
    std::vector<short> pcm(static_cast<std::size_t>(kChunkFrames * channels));
    int got = 0;
    while (got < kChunkFrames) {
        int n = stb_vorbis_get_samples_short_interleaved(Decoder(decoder_), channels, pcm.data() + got * channels,
                                                         (kChunkFrames - got) * channels);
        if (n > 0) {
            got += n;
            continue;
        }
        if (!loop_) {
            decodedToEnd_ = true;
            break;
        }
        stb_vorbis_seek_start(Decoder(decoder_));
    }
    if (got == 0) return false;
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(got * channels * sizeof(short)), clip_->SampleRate());
    return true;
}

void Voice::Refill() {
    if (!source_ || !decoder_) return;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint b = 0;
        alSourceUnqueueBuffers(source_, 1, &b);
        if (DecodeInto(b)) alSourceQueueBuffers(source_, 1, &b);
    }
    // A long frame can drain the queue; the device source then stops and must be started again.
    ALint state = 0, queued = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    // A stream that has reached its end queues nothing more, so the check on queued keeps it from
    // being started again.
    if (state == AL_STOPPED && queued > 0 && !paused_ && !Audio::Paused()) alSourcePlay(source_);
    Check("stream a sound");
}

bool Voice::Advance(double seconds) {
    if (paused_) return true;
    time_ += seconds * pitch_;
    double length = clip_->Length();
    if (time_ >= length) {
        // A length of 0 ends even a looping clip, because fmod by 0 gives no number. Otherwise the
        // overshoot is kept: in a clip of 3 seconds, 3.4 becomes 0.4.
        if (!loop_ || length <= 0) {
            time_ = length;
            return false;
        }
        time_ = std::fmod(time_, length);
    }
    Refill();
    return true;
}

void Voice::Apply(const VoiceMix& mix) {
    pitch_ = std::max(mix.pitch, 0.0f);
    if (!source_) return;
    alSourcef(source_, AL_GAIN, std::max(mix.gain, 0.0f));
    // The device treats a pitch of 0 as an error; such a voice only holds its clock.
    alSourcef(source_, AL_PITCH, std::max(mix.pitch, 0.01f));
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    // Our space is left-handed with z ahead; the device's is right-handed with -z ahead.
    alSource3f(source_, AL_POSITION, mix.relative.x, mix.relative.y, -mix.relative.z);
    alSourcef(source_, AL_REFERENCE_DISTANCE, mix.minDistance);
    alSourcef(source_, AL_MAX_DISTANCE, mix.maxDistance);
    if (SourceDistanceModels())
        alSourcei(source_, AL_DISTANCE_MODEL,
                  mix.rolloff == Rolloff::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
    Check("set a sound's volume, pitch or position");
}

// Plays only when neither this voice's pause nor the global one holds it, so lifting one of them
// leaves the other in force.
void Voice::Resume() {
    if (source_ && !paused_ && !Audio::Paused()) alSourcePlay(source_);
}

void Voice::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (!source_) return;
    if (paused)
        alSourcePause(source_);
    else
        Resume();
}

void Voice::SetLoop(bool loop) {
    loop_ = loop;
    if (source_ && !clip_->Streamed()) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::Seek(double seconds) {
    time_ = std::clamp(seconds, 0.0, clip_->Length());
    StartDevice();
}

// Audio::Paused() must already be false when this is called with false, since Resume asks it and
// would otherwise start nothing.
void Voice::PauseEverything(bool paused) {
    for (Voice* v : Live()) {
        if (!v->source_) continue;
        if (paused)
            alSourcePause(v->source_);
        else
            v->Resume();
    }
}

} // namespace engine::audio_detail
