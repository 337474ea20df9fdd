/*
 * Turns a sound id or a path into a clip that holds only header facts and the file path, never the
 * samples. LoadResource asks the current asset database first, then probes the disk and hands the
 * file to LoadFile, which reads and parses it. References in data reach LoadResource through the
 * resolver registered for "sounds/".
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(AudioClip, Asset);

namespace {
// Data names clips by resource id ({"$ref": "sounds/click"}); the file is a sound, not a JSON asset.
const bool g_clipReferences =
    (AssetDatabase::RegisterRefResolver("sounds/",
                                        [](std::string_view id) -> Object* {
                                            AssetDatabase& db = AssetDatabase::Current();
                                            return AudioClip::LoadResource(id, db.Index().root());
                                        }),
     true);
}  // namespace

std::unique_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Sound '{}' cannot be opened", file.string());
        return nullptr;
    }
    // The parentheses around the first iterator keep this from being parsed as a function
    // declaration. All bytes are read because the Ogg length comes from the last page.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    std::string ext = file.extension().string();
    // Only an exact ".ogg" picks the Ogg reader; anything else is parsed as WAV.
    auto info = ext == ".ogg" ? ReadOggVorbisInfo(bytes, error) : ReadWavInfo(bytes, error);
    if (!info) {
        Log::Error("Sound '{}' is not readable: {}", file.string(), error);
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(file.stem().string());
    clip->_info = *info;
    clip->_file = file;
    return clip;
}

AudioClip* AudioClip::LoadResource(std::string_view id, const std::filesystem::path& resourcesRoot) {
    AssetDatabase& db = AssetDatabase::Current();
    if (auto* known = dynamic_cast<AudioClip*>(db.Find(id))) return known;
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path file = resourcesRoot / (std::string(id) + ext);
        // With both files present the .wav wins, and a .wav that cannot be read ends the search
        // without trying the .ogg.
        if (!std::filesystem::exists(file)) continue;
        auto clip = LoadFile(file);
        if (!clip) return nullptr;
        // The database takes ownership under the id, so callers get a borrowed pointer.
        return &db.Add(std::move(clip), std::string(id));
    }
    Log::Error("Sound '{}' not found under '{}'", id, resourcesRoot.string());
    return nullptr;
}

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, std::int64_t samples, int frequency,
                                             int channels) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->_info = {frequency, channels, samples};
    return clip;
}

}  // namespace vk
