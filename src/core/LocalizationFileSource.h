#pragma once
// Where the text files come from: one function, so the packaged text resources can take over without the
// localization system noticing. Today a resource name "localization/General_en" is the file
// <resources root>/localization/General_en.json.

#include <filesystem>
#include <optional>
#include <string>

namespace vk {

class LocalizationFileSource {
public:
    // The whole text of the resource; nullopt when it does not exist or cannot be read.
    static std::optional<std::string> Load(const std::string& resourceName);

    // The resources folder (tests: the source tree's; the program: the folder next to it or the source
    // tree's).
    static void SetResourcesRoot(std::filesystem::path root);
    static const std::filesystem::path& ResourcesRoot();
};

}  // namespace vk
