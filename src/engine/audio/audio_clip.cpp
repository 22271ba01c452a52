/*
 * Turns Ogg Vorbis bytes into clips, doing as little work as possible up front. FromOgg reads only
 * page headers to learn channels, rate and length, then keeps the compressed bytes. For a short
 * clip, Buffer asks Samples for PCM, which runs DecodeWhole once and gives up those bytes; the
 * result is uploaded to OpenAL. A static initialiser registers the loader that feeds file contents
 * to FromOgg.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/device.h"
#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

#include <AL/al.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

namespace {

std::uint64_t LittleEndian(const std::string& b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one: 44 AC 00 00
    // (hex) gives 0xAC44, or 44100.
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

/// What a clip's first and last pages say: channels and rate from the identification header that opens the
/// stream, the length from the last page's sample position. Reading them does not set up a decoder, which
/// costs more than decoding a short clip.
bool ReadOggInfo(const std::string& b, int& channels, int& rate, std::int64_t& frames) {
    constexpr std::size_t kPageHeader = 27;
    if (b.size() < kPageHeader || b.compare(0, 4, "OggS") != 0) return false;
    const std::size_t segments = static_cast<unsigned char>(b[26]);
    // The segment table, one byte per segment, sits between header and packet; with one segment
    // the packet starts at 28.
    const std::size_t packet = kPageHeader + segments;
    if (b.size() < packet + 16 || b[packet] != 1 || b.compare(packet + 1, 6, "vorbis") != 0) return false;
    channels = static_cast<unsigned char>(b[packet + 11]);
    rate = static_cast<int>(LittleEndian(b, packet + 12, 4));
    const std::uint64_t serial = LittleEndian(b, 14, 4);
    // Searches backwards for the last usable page. Stopping at offset 0 keeps at - 1 from wrapping
    // round.
    for (std::size_t at = b.rfind("OggS"); at != std::string::npos && at > 0; at = b.rfind("OggS", at - 1)) {
        // Skips a truncated header, and another stream's page or a chance "OggS" inside compressed
        // data whose serial differs.
        if (at + kPageHeader > b.size() || LittleEndian(b, at + 14, 4) != serial) continue;
        const auto granule = static_cast<std::int64_t>(LittleEndian(b, at + 6, 8));
        // A position of -1 marks a page on which no packet ends, so it gives no length.
        if (granule < 0) continue;
        frames = granule;
        return rate > 0;
    }
    return false;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::string bytes, std::string name) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    if (!ReadOggInfo(bytes, clip->channels_, clip->sampleRate_, clip->frames_))
        throw ContentError(clip->name_ + ": not a readable Ogg Vorbis sound");
    if (clip->channels_ < 1 || clip->channels_ > 2)
        throw ContentError(clip->name_ + ": only mono and stereo sounds are supported");
    // Needs the rate and frame count read above. At 44100 Hz, 441000 frames are exactly 10 seconds
    // and still decode whole; one more frame streams.
    clip->streamed_ = clip->Length() > kStreamAboveSeconds;
    clip->encoded_ = std::move(bytes);
    return clip;
}

void AudioClip::DecodeWhole() const {
    std::string bytes = std::move(encoded_);
    // A moved-from string has unspecified contents; Samples relies on this being empty to avoid
    // decoding again, even after a failure.
    encoded_.clear();
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<int>(bytes.size()), &error, nullptr);
    if (!v) {
        Log::Error("{}: not a readable Ogg Vorbis sound (error {})", name_, error);
        return;
    }
    samples_.resize(static_cast<std::size_t>(frames_ * channels_));
    int got =
        stb_vorbis_get_samples_short_interleaved(v, channels_, samples_.data(), static_cast<int>(samples_.size()));
    // The decoder returns frames per channel, which replace the header's count: 990 stereo frames
    // leave 1980 samples.
    frames_ = got;
    samples_.resize(static_cast<std::size_t>(got) * channels_);
    stb_vorbis_close(v);
}

AudioClip::~AudioClip() {
    if (buffer_ && audio_detail::DeviceOpen()) alDeleteBuffers(1, &buffer_);
}

unsigned AudioClip::Buffer() {
    // The order matters: without a device the test stops before Samples, so nothing is decoded and
    // 0 is returned.
    if (buffer_ || streamed_ || !audio_detail::DeviceOpen() || Samples().empty()) return buffer_;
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
