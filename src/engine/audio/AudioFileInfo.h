#pragma once
// Sample rate, channels and length of a sound file, read from its headers without decoding: WAV (RIFF, any
// sample format) and Ogg Vorbis (the last page's granule position). Headless runs take clip lengths from
// here, so a clip lasts the same number of frames with or without a sound device.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vk {

struct AudioFileInfo {
    int frequency = 0;
    int channels = 0;
    std::int64_t samples = 0;  // per channel
    double Length() const { return frequency > 0 ? static_cast<double>(samples) / frequency : 0; }
};

// Empty, with `error` set, when the bytes are not a readable file of that kind.
std::optional<AudioFileInfo> ReadWavInfo(std::span<const std::uint8_t> bytes, std::string& error);
std::optional<AudioFileInfo> ReadOggVorbisInfo(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace vk
