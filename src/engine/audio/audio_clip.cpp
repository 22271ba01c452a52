#include "engine/audio/audio_clip.h"

#include "engine/audio/device.h"
#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/storage/files.h"

#include <AL/al.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::string bytes, std::string name) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<int>(bytes.size()), &error, nullptr);
    if (!v) throw ContentError(clip->name_ + ": not a readable Ogg Vorbis sound (error " + std::to_string(error) + ")");
    stb_vorbis_info info = stb_vorbis_get_info(v);
    clip->channels_ = info.channels;
    clip->sampleRate_ = static_cast<int>(info.sample_rate);
    clip->frames_ = stb_vorbis_stream_length_in_samples(v);
    if (clip->channels_ < 1 || clip->channels_ > 2) {
        stb_vorbis_close(v);
        throw ContentError(clip->name_ + ": only mono and stereo sounds are supported");
    }
    clip->streamed_ = clip->Length() > kStreamAboveSeconds;
    if (clip->streamed_) {
        clip->encoded_ = std::move(bytes);
    } else {
        clip->samples_.resize(static_cast<std::size_t>(clip->frames_ * clip->channels_));
        int got = stb_vorbis_get_samples_short_interleaved(v, clip->channels_, clip->samples_.data(),
                                                           static_cast<int>(clip->samples_.size()));
        clip->frames_ = got;
        clip->samples_.resize(static_cast<std::size_t>(got) * clip->channels_);
    }
    stb_vorbis_close(v);
    return clip;
}

AudioClip::~AudioClip() {
    if (buffer_ && audio_detail::DeviceOpen()) alDeleteBuffers(1, &buffer_);
}

unsigned AudioClip::Buffer() {
    if (buffer_ || streamed_ || !audio_detail::DeviceOpen() || samples_.empty()) return buffer_;
    alGenBuffers(1, &buffer_);
    alBufferData(buffer_, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples_.data(),
                 static_cast<ALsizei>(samples_.size() * sizeof(std::int16_t)), sampleRate_);
    return buffer_;
}

namespace {
[[maybe_unused]] const bool registered = [] {
    Assets::RegisterLoader<AudioClip>(
        [](const std::string& path) { return AudioClip::FromOgg(Files::ReadAll(Assets::Resolve(path)), path); });
    return true;
}();
} // namespace

} // namespace engine
