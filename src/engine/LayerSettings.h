#pragma once
// The names of the object layers (the physics masks) and of the sorting layers, read from the game's
// settings file ("data/engine/LayerSettings.json" of the resources) whenever an engine starts. The engine
// itself knows only its built-in layers and the "Default" sorting layer.

#include <filesystem>
#include <string>
#include <vector>

namespace vk {

struct LayerSettings {
    // By number (at most 32); "" for a layer without a name. Layer numbers are stored in scene data, so a
    // name keeps its number for good.
    std::vector<std::string> Layers;
    // Back to front.
    std::vector<std::string> SortingLayers;

    static LayerSettings BuiltIn();
    // The settings of the file; the built-in ones, with a logged error naming the file, when it is missing
    // or malformed.
    static LayerSettings Read(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
    // Makes these the names of this run.
    void Apply() const;
};

}  // namespace vk
