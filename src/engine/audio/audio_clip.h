#pragma once
/// A sound loaded from an Ogg Vorbis file under content/sounds. Short clips are decoded whole, the first time
/// their samples are needed (a game loads every clip its sound list names at start, and plays few soon); long
/// ones (music) keep their compressed bytes and are decoded a piece at a time while they play. Lengths are known
/// without a sound device.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    /// Clips longer than this stream instead of being decoded whole.
    static constexpr double kStreamAboveSeconds = 10.0;

    /// Reads Ogg Vorbis bytes; a ContentError naming `name` when they are not a readable Vorbis stream.
    static std::shared_ptr<AudioClip> FromOgg(std::string bytes, std::string name);
    ~AudioClip();

    [[nodiscard]] const std::string& Name() const { return name_; }
    /// Seconds at pitch 1.
    [[nodiscard]] double Length() const { return sampleRate_ ? double(frames_) / sampleRate_ : 0.0; }
    [[nodiscard]] std::int64_t Frames() const { return frames_; }
    [[nodiscard]] int Channels() const { return channels_; }
    [[nodiscard]] int SampleRate() const { return sampleRate_; }
    [[nodiscard]] bool Streamed() const { return streamed_; }

    // Used by the sound system.
    [[nodiscard]] const std::string& Encoded() const { return encoded_; }
    /// The whole clip, decoded here the first time; empty for a streamed one.
    [[nodiscard]] const std::vector<std::int16_t>& Samples() const {
        if (!streamed_ && !encoded_.empty()) DecodeWhole();
        return samples_;
    }
    /// The device buffer of a decoded clip, made on first use; 0 without a device.
    unsigned Buffer();

private:
    AudioClip() = default;
    void DecodeWhole() const;
    std::string name_;
    /// The file's bytes: kept for a streamed clip, and for a short one until it is decoded.
    mutable std::string encoded_;
    mutable std::vector<std::int16_t> samples_; // interleaved
    mutable std::int64_t frames_ = 0;
    int channels_ = 0;
    int sampleRate_ = 0;
    bool streamed_ = false;
    unsigned buffer_ = 0;
};

} // namespace engine
