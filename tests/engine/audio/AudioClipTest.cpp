// Clip lengths from file headers: WAV chunks and Ogg pages, and the errors for files that are not sounds.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileInfo.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Assembles small WAV and Ogg files byte by byte, so their rate, channels and length are known,
// and checks what the header readers make of them. The Put helpers append to the end of the
// buffer, so the order of calls is the layout of the file. The later tests go through
// AudioClip::LoadResource instead, first with files written to a temporary folder and then with
// the shipped sounds.
void Put(Bytes& b, const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
}
// Shifting gives the lowest byte first on any host, as both formats require: 22050 is 0x5622 and
// becomes 22 56 00 00.
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A 16-bit PCM file; `extra` adds an odd-sized chunk before the samples, as some tools write.
Bytes Wav(int rate, int channels, std::uint32_t frames, bool extra = false) {
    Bytes b;
    Put(b, "RIFF");
    // The RIFF size stays 0, so these files load only if the reader does not rely on it.
    Put32(b, 0);
    Put(b, "WAVE");
    if (extra) {
        Put(b, "LIST");
        // The size counts the three letters but not the padding byte, so a reader must step over
        // four bytes to land on "fmt ".
        Put32(b, 3);
        Put(b, "abc");
        b.push_back(0);  // padding to an even size
    }
    Put(b, "fmt ");
    // The six fields that follow add up to these 16 bytes: 2 + 2 + 4 + 4 + 2 + 2. The first, 1,
    // marks plain PCM.
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<std::uint16_t>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: 44100 Hz in stereo gives 176400 and 4.
    Put32(b, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(b, static_cast<std::uint16_t>(channels * 2));
    Put16(b, 16);
    Put(b, "data");
    // Must match the bytes appended next: 11025 mono frames take 22050 bytes. The resize fills
    // them with zeros, which is silence.
    Put32(b, frames * static_cast<std::uint32_t>(channels) * 2);
    b.resize(b.size() + frames * static_cast<std::size_t>(channels) * 2);
    return b;
}

// Writes one page holding one segment. The body's size goes into a single byte, and 255 would mean
// that the packet continues, so bodies must stay below 255 bytes; those used here have 20 to 40.
// Sequence number and checksum are 0 on every page, so a reader that verified them would refuse
// these files.
void OggPage(Bytes& b, std::uint64_t granule, const Bytes& body) {
    Put(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    Put32(b, static_cast<std::uint32_t>(granule));
    Put32(b, static_cast<std::uint32_t>(granule >> 32));
    Put32(b, 1);
    Put32(b, 0);
    Put32(b, 0);
    b.push_back(1);
    b.push_back(static_cast<std::uint8_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
}

// The identification packet comes first, since it carries channels and rate. Its written fields
// take 16 bytes, and the resize pads it with zeros to the 30 bytes such a packet has.
Bytes Ogg(int rate, int channels, std::uint64_t lastGranule) {
    Bytes id;
    id.push_back(1);
    Put(id, "vorbis");
    Put32(id, 0);
    id.push_back(static_cast<std::uint8_t>(channels));
    Put32(id, static_cast<std::uint32_t>(rate));
    id.resize(30);
    Bytes b;
    OggPage(b, 0, id);
    OggPage(b, ~std::uint64_t{0}, Bytes(20, 7));  // a page where no packet ends
    // A page halfway through catches a reader that stops too early: with a last granule of 66150
    // it would find 33075, half the true length.
    OggPage(b, lastGranule / 2, Bytes(40, 7));
    OggPage(b, lastGranule, Bytes(40, 7));
    return b;
}

TEST(AudioFileInfoTest, WavLengthComesFromTheFormatAndDataChunks) {
    struct Case {
        Bytes bytes;
        int rate, channels;
        std::int64_t samples;
    };
    const Case cases[] = {{Wav(22050, 1, 11025), 22050, 1, 11025},
                          {Wav(44100, 2, 44100, true), 44100, 2, 44100}};
    for (const auto& c : cases) {
        std::string error;
        auto info = ReadWavInfo(c.bytes, error);
        ASSERT_TRUE(info) << error;
        EXPECT_EQ(info->frequency, c.rate);
        EXPECT_EQ(info->channels, c.channels);
        EXPECT_EQ(info->samples, c.samples);
        // Samples are counted per channel: the stereo file holds 88200 values but 44100 samples,
        // so it lasts 1 second, and the mono one 11025 / 22050 = 0.5.
        EXPECT_DOUBLE_EQ(info->Length(), static_cast<double>(c.samples) / c.rate);
    }
    Bytes cut = Wav(8000, 1, 8000);
    // The header still promises 16000 bytes but 12000 remain, which at 2 bytes a sample gives the
    // 6000 expected below.
    cut.resize(cut.size() - 4000);  // a file cut short keeps what it has
    std::string error;
    EXPECT_EQ(ReadWavInfo(cut, error)->samples, 6000);
}

TEST(AudioFileInfoTest, BrokenFilesAreRejectedWithAReason) {
    Bytes noFormat;
    Put(noFormat, "RIFF");
    Put32(noFormat, 0);
    Put(noFormat, "WAVE");
    Put(noFormat, "data");
    Put32(noFormat, 4);
    Put32(noFormat, 0);
    // In turn: nothing at all, no RIFF mark, samples with no format before them, and a valid file
    // of the other kind.
    const Bytes cases[] = {Bytes{}, Bytes(100, 0), noFormat, Ogg(22050, 1, 100)};
    for (const auto& bytes : cases) {
        std::string error;
        EXPECT_FALSE(ReadWavInfo(bytes, error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(ReadOggVorbisInfo(Wav(22050, 1, 10), error));
    EXPECT_FALSE(error.empty());
}

TEST(AudioFileInfoTest, OggLengthIsTheLastGranuleOverTheRate) {
    std::string error;
    // 66150 / 44100 gives the 1.5 seconds expected below.
    auto info = ReadOggVorbisInfo(Ogg(44100, 2, 66150), error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->frequency, 44100);
    EXPECT_DOUBLE_EQ(info->Length(), 1.5);
}

class AudioClipLoadTest : public EngineTest {
protected:
    AudioClipLoadTest() {
        // The process id keeps test runs going on at the same time out of each other's folder,
        // which the destructor deletes.
        root = std::filesystem::temp_directory_path() / ("vk-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "sounds");
        Bytes wav = Wav(22050, 1, 44100);
        // Binary mode keeps the bytes as they are; text mode may translate line ends on some
        // platforms. The 44100 frames at 22050 Hz make the 2 seconds checked below.
        std::ofstream(root / "sounds" / "thud.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        std::ofstream(root / "sounds" / "broken.wav") << "not a sound";
    }
    ~AudioClipLoadTest() override { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

TEST_F(AudioClipLoadTest, ResourceClipsLoadOnceAndBadOnesAreReported) {
    AudioClip* thud = AudioClip::LoadResource("sounds/thud", root);
    ASSERT_NE(thud, nullptr);
    EXPECT_DOUBLE_EQ(thud->length(), 2.0);
    EXPECT_EQ(thud->name(), "thud");
    // The same pointer comes back, so a second request shares the clip already loaded.
    EXPECT_EQ(AudioClip::LoadResource("sounds/thud", root), thud);
    EXPECT_EQ(AudioClip::LoadResource("sounds/broken", root), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.wav"));
    // With no file to name, the error gives the id that was asked for.
    EXPECT_EQ(AudioClip::LoadResource("sounds/missing", root), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "sounds/missing"));
}

TEST_F(EngineTest, EveryShippedSoundLoadsWithAPlausibleLength) {
    const std::filesystem::path root = std::filesystem::path(VK_SOURCE_DIR) / "resources";
    struct Case {
        const char* id;
        double minSeconds, maxSeconds;
    };
    // The ranges leave room to replace a sound with one of similar length, but its rate must
    // remain 22050, as checked below.
    const Case cases[] = {
        {"sounds/click", 0.01, 0.5},         {"sounds/stamp_thud", 0.05, 1},
        {"sounds/paper_slide", 0.1, 2},      {"sounds/clock_tick", 0.01, 0.5},
        {"sounds/buzzer", 0.1, 2},           {"sounds/music_main", 8, 20},
        {"sounds/music_result_page", 8, 20}, {"sounds/music_room_finished", 8, 20},
    };
    for (const auto& c : cases) {
        AudioClip* clip = AudioClip::LoadResource(c.id, root);
        ASSERT_NE(clip, nullptr) << c.id;
        EXPECT_GE(clip->length(), c.minSeconds) << c.id;
        EXPECT_LE(clip->length(), c.maxSeconds) << c.id;
        EXPECT_EQ(clip->frequency(), 22050) << c.id;
    }
}

}  // namespace
}  // namespace vk::test
