/*
 * Finds channels, sample rate and length by walking the containers: WAV chunk by chunk up to the
 * data chunk, Ogg page by page to the end. Both readers work on the file's bytes in memory and
 * check that a header fits before reading its fields. WAV length comes from the size of the data,
 * Ogg length from the last usable granule position.
 */
#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <cstring>

namespace vk {
namespace {

// Little-endian: the bytes 44 AC 00 00 (hex) give 44100. Each byte is widened before its shift so
// that the top one cannot run into a sign bit. The caller must have checked that four bytes are
// there.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
// False, not a read past the end, when fewer than four bytes are left.
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

std::optional<AudioFileInfo> ReadWavInfo(std::span<const std::uint8_t> b, std::string& error) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    AudioFileInfo info;
    int blockAlign = 0;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::uint32_t size = U32(b, at + 4);
        std::size_t body = at + 8;
        if (Tag(b, at, "fmt ")) {
            if (size < 16 || body + 16 > b.size()) {
                error = "the format chunk is too short";
                return std::nullopt;
            }
            info.channels = U16(b, body + 2);
            info.frequency = static_cast<int>(U32(b, body + 4));
            blockAlign = U16(b, body + 12);
            haveFormat = true;
        } else if (Tag(b, at, "data")) {
            if (!haveFormat || blockAlign == 0 || info.frequency <= 0 || info.channels <= 0) {
                error = "the data chunk comes without a usable format chunk";
                return std::nullopt;
            }
            // A file cut short keeps the samples it still has.
            std::size_t available = std::min<std::size_t>(size, b.size() - body);
            // The block size covers one sample of every channel, so the result is per channel:
            // 176400 bytes of 16-bit stereo, 4 bytes a block, make 44100 samples. A partial block
            // at the end is dropped.
            info.samples = static_cast<std::int64_t>(available / static_cast<std::size_t>(blockAlign));
            return info;
        }
        // A chunk of 5 bytes takes 6, so the next header starts at body + 6.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    error = "no data chunk";
    return std::nullopt;
}

std::optional<AudioFileInfo> ReadOggVorbisInfo(std::span<const std::uint8_t> b, std::string& error) {
    AudioFileInfo info;
    std::int64_t lastGranule = -1;
    bool first = true;
    std::size_t at = 0;
    while (at + 27 <= b.size()) {
        if (!Tag(b, at, "OggS")) {
            error = "broken Ogg page";
            return std::nullopt;
        }
        std::uint64_t granule =
            static_cast<std::uint64_t>(U32(b, at + 6)) | static_cast<std::uint64_t>(U32(b, at + 10)) << 32;
        std::size_t segments = b[at + 26];
        // An incomplete last page ends the walk without an error; the length then comes from the
        // complete pages before it.
        if (at + 27 + segments > b.size()) break;
        std::size_t bodySize = 0;
        // The body is as long as the sum of the segment table: entries 255, 255 and 40 give 550
        // bytes.
        for (std::size_t i = 0; i < segments; ++i) bodySize += b[at + 27 + i];
        std::size_t body = at + 27 + segments;
        if (body + bodySize > b.size()) break;
        if (first) {
            // The identification header: 1, "vorbis", version, channels, sample rate.
            if (bodySize < 16 || b[body] != 1 || std::memcmp(b.data() + body + 1, "vorbis", 6) != 0) {
                error = "not an Ogg Vorbis stream";
                return std::nullopt;
            }
            info.channels = b[body + 11];
            info.frequency = static_cast<int>(U32(b, body + 12));
            first = false;
        }
        // All bits set means that no packet ends on this page, so it carries no position and the
        // earlier one stands.
        if (granule != ~std::uint64_t{0}) lastGranule = static_cast<std::int64_t>(granule);
        at = body + bodySize;
    }
    if (first || info.frequency <= 0) {
        error = "no Vorbis header";
        return std::nullopt;
    }
    // If no page gave a position, lastGranule is still -1 and the length becomes 0.
    info.samples = std::max<std::int64_t>(0, lastGranule);
    return info;
}

}  // namespace vk
