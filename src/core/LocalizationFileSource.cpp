#include "core/LocalizationFileSource.h"

#include "engine/platform/Files.h"

namespace vk {
namespace {
std::filesystem::path& Root() {
    static std::filesystem::path root = "resources";
    return root;
}
}  // namespace

std::optional<std::string> LocalizationFileSource::Load(const std::string& resourceName) {
    return Files::ReadAllText(Root() / (resourceName + ".json"));
}

void LocalizationFileSource::SetResourcesRoot(std::filesystem::path root) {
    Root() = std::move(root);
}

const std::filesystem::path& LocalizationFileSource::ResourcesRoot() {
    return Root();
}

}  // namespace vk
