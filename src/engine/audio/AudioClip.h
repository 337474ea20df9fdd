#pragma once
// A sound: where its file is and how long it lasts. The sound device backend decodes the file itself when the
// clip is first played; everything else only needs the length.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioFileInfo.h"

namespace vk {

class AudioClip : public Asset {
public:
    AudioClip() = default;
    AudioClip(const AudioClip&) = default;

    // Reads the headers of a .wav or .ogg file. Null, with an error line naming the file, when it cannot.
    static std::unique_ptr<AudioClip> LoadFile(const std::filesystem::path& file);
    // The clip "sounds/click" from `<root>/sounds/click.wav` (or .ogg), loaded once per run and kept in the
    // run's assets. Null, with an error line, when there is no such file.
    static AudioClip* LoadResource(std::string_view id, const std::filesystem::path& resourcesRoot);
    // A clip without a file (tests, generated sounds); it plays silently on a sound device.
    static std::unique_ptr<AudioClip> Create(std::string name, std::int64_t samples, int frequency,
                                             int channels = 1);

    double length() const { return _info.Length(); }
    std::int64_t samples() const { return _info.samples; }
    int frequency() const { return _info.frequency; }
    int channels() const { return _info.channels; }
    const std::filesystem::path& file() const { return _file; }

private:
    AudioFileInfo _info;
    std::filesystem::path _file;
};

}  // namespace vk
