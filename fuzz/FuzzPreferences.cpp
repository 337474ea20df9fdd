// The preferences file as a new run finds it: reading any key never fails, and a save writes a file that
// the next run reads back with the same values.

#include <cstdlib>
#include <fstream>

#include "FuzzEngine.h"
#include "engine/platform/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vk::fuzz::TheEngine();
    std::ofstream(vk::Preferences::FilePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    vk::fuzz::FreshEngine();
    const int level = vk::Preferences::GetInt("MusicVolume", -7);
    const std::string name = vk::Preferences::GetString("Language", "none");
    vk::Preferences::SetInt("FuzzRound", 1);
    if (!vk::Preferences::Save()) std::abort();
    vk::fuzz::FreshEngine();
    if (vk::Preferences::GetInt("MusicVolume", -7) != level ||
        vk::Preferences::GetString("Language", "none") != name || vk::Preferences::GetInt("FuzzRound") != 1)
        std::abort();
    return 0;
}
