// A data asset file as the asset database loads it from the resources, for a test asset type whose members
// cover every kind the codec reads (numbers, texts, lists, tables, derived records, enumerations, references,
// vectors). The asset is unloaded after each input, so the next one is loaded afresh.

#include <fstream>

#include "FuzzEngine.h"
#include "engine/assets/AssetDatabase.h"
#include "support/DataFixtures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vk::Engine& engine = vk::fuzz::TheEngine();
    vk::AssetDatabase& assets = engine.Assets();
    static const std::filesystem::path file = [&] {
        auto root = std::filesystem::path(engine.Config().dataDir) / "resources";
        std::filesystem::create_directories(root / "data");
        std::ofstream(root / "data" / "Fuzz.json") << "{}";
        assets.SetResourceRoot(root);  // indexed once: the file's text changes, its id does not
        assets.Index();
        return root / "data" / "Fuzz.json";
    }();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    while (vk::Asset* loaded = assets.Find("data/Fuzz")) assets.Unload(*loaded);
    if (vk::Asset* asset = assets.Load("data/Fuzz")) assets.Unload(*asset);
    return 0;
}
