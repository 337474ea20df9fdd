#pragma once
// Reads the localization asset's content file ({"$asset": "LocalizationSystem", ...}) for the program's text
// printing, until the asset loader reads data assets for everyone. Enumerations are written by name.

#include <memory>
#include <string>
#include <string_view>

#include "core/LocalizationSystem.h"

namespace vk {

class LocalizationSystemReader {
public:
    static constexpr const char* ResourceName = "data/core/LocalizationSystem";

    // Nullopt-like null with the reason in `error` when the text is not such an asset.
    static std::unique_ptr<LocalizationSystem> Read(std::string_view json, std::string& error);
};

}  // namespace vk
