// The SDL sound backend on SDL's dummy device (the test preset asks for it): the device opens on a worker
// thread, so voices started before it is ready must join it where they would be by then; pause, resume and
// stop act on the device's channels; a clip that cannot be decoded and a missing device are logged and
// silent.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "backend_sdl/SdlAudio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace vk::test {
namespace {

// A mono 16-bit WAV of a quiet tone, `seconds` long.
void WriteTone(const std::filesystem::path& file, double seconds) {
    const int rate = 22050;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::int16_t> samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i) samples[i] = static_cast<std::int16_t>((i % 50) * 40);
    auto u32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    u32(out, 36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, rate);
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, frames * 2);
    out.write(reinterpret_cast<const char*>(samples.data()), frames * 2);
}

class SdlAudioTest : public ::testing::Test {
protected:
    SdlAudioTest()
        : dir(std::filesystem::temp_directory_path() / ("varkona-sdl-audio-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir);
        WriteTone(dir / "long.wav", 2.0);
        WriteTone(dir / "short.wav", 0.05);
        std::ofstream(dir / "broken.wav") << "RIFF nothing of the sort";
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~SdlAudioTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::unique_ptr<AudioClip> Clip(const char* name) {
        auto clip = AudioClip::LoadFile(dir / name);
        EXPECT_NE(clip, nullptr) << name;
        return clip;
    }
    static void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    std::filesystem::path dir;
    LogCapture log{true};
};

TEST_F(SdlAudioTest, VoicesStartedBeforeTheDeviceIsReadyJoinItWhereTheyWouldBeByThen) {
    auto music = Clip("long.wav");
    auto click = Clip("short.wav");
    std::unique_ptr<SdlAudio> audio = SdlAudio::Create();  // returns before the device is open
    audio->Start(1, *music, true, 0.5f);
    audio->Start(2, *click, false, 1);
    Sleep(150);
    ASSERT_TRUE(audio->WaitForDevice()) << "the dummy device did not open";
    EXPECT_TRUE(audio->IsHeard(1));
    // Started about 0.15 s ago: it plays from there (within a device buffer or two), not from the start.
    EXPECT_GT(audio->Position(1), 0.05);
    EXPECT_LT(audio->Position(1), 1.0);
    EXPECT_FALSE(audio->IsHeard(2)) << "a 0.05 s click started 0.15 s ago is over";

    audio->Start(3, *music, false, 1);  // with the device open: from the beginning
    EXPECT_TRUE(audio->IsHeard(3));
    EXPECT_LT(audio->Position(3), 0.1);
}

// The start's first frame (and a run that ends there) never waits on a sound server: the device opens from
// the second frame on, and a voice of the first frame joins it then.
TEST_F(SdlAudioTest, TheDeviceOpensFromTheSecondFrameOn) {
    auto music = Clip("long.wav");
    std::unique_ptr<SdlAudio> audio = SdlAudio::Create();
    audio->Start(1, *music, true, 1);
    Sleep(100);
    audio->Update();
    EXPECT_FALSE(audio->IsHeard(1)) << "the device was opened before the second frame";
    audio->Update();
    ASSERT_TRUE(audio->WaitForDevice());
    EXPECT_TRUE(audio->IsHeard(1));
}

TEST_F(SdlAudioTest, PauseHoldsTheVoiceResumeGoesOnAndStopFreesItsChannel) {
    auto music = Clip("long.wav");
    std::unique_ptr<SdlAudio> audio = SdlAudio::Create();
    ASSERT_TRUE(audio->WaitForDevice());
    audio->Start(7, *music, true, 1);
    Sleep(60);
    audio->Pause(7);
    EXPECT_FALSE(audio->IsHeard(7));
    double held = audio->Position(7);
    Sleep(80);
    EXPECT_DOUBLE_EQ(audio->Position(7), held);
    audio->Resume(7);
    audio->SetVolume(7, 0.25f);
    EXPECT_TRUE(audio->IsHeard(7));
    Sleep(80);
    EXPECT_GT(audio->Position(7), held);
    audio->Stop(7);
    EXPECT_FALSE(audio->IsHeard(7));
    EXPECT_EQ(audio->Position(7), 0);
}

TEST_F(SdlAudioTest, AClipThatCannotBeDecodedIsReportedOnceAndStaysSilent) {
    auto broken = std::make_unique<AudioClip>(*Clip("short.wav"));
    // The header reader accepted the real file; the device is handed the broken one under the same clip.
    std::filesystem::copy_file(dir / "broken.wav", dir / "short.wav",
                               std::filesystem::copy_options::overwrite_existing);
    std::unique_ptr<SdlAudio> audio = SdlAudio::Create();
    ASSERT_TRUE(audio->WaitForDevice());
    audio->Start(1, *broken, false, 1);
    audio->Start(2, *broken, false, 1);
    EXPECT_FALSE(audio->IsHeard(1));
    EXPECT_FALSE(audio->IsHeard(2));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be decoded"));
}

TEST_F(SdlAudioTest, WithoutADeviceItSaysSoOnceAndEveryVoiceIsSilent) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto music = Clip("long.wav");
    std::unique_ptr<SdlAudio> audio = SdlAudio::Create();
    audio->Start(1, *music, true, 1);
    EXPECT_FALSE(audio->WaitForDevice());
    audio->Start(2, *music, true, 1);
    audio->Update();
    EXPECT_FALSE(audio->IsHeard(1));
    EXPECT_FALSE(audio->IsHeard(2));
    int reports = 0;
    for (const LogLine& line : log.Lines()) reports += line.Text.find("No sound device") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace vk::test
