#pragma once
// Where the text files come from: the packaged text resources of the running engine's asset database, by id
// ("localization/General_en" is <resources root>/localization/General_en.json).

#include <optional>
#include <string>

namespace vk {

class LocalizationFileSource {
public:
    // The whole text of the resource; nullopt when it does not exist, cannot be read or no engine runs.
    static std::optional<std::string> Load(const std::string& resourceName);
};

}  // namespace vk
