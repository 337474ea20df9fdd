#pragma once
// The game's scenes: every resource under scenes/ is a scene, named by its file name
// ("scenes/FirstScene.json" is "FirstScene"). Registers itself as the scene manager's source of scenes.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

class Scene;

class SceneRegistry {
public:
    static std::vector<std::string> Names();
    static bool Exists(std::string_view name);
    // Builds the scene's objects into `scene` (which is active); errors name the file and the member.
    static std::vector<std::string> Build(Scene& scene, std::string_view name);
    // Builds a scene file from anywhere (a test fixture, a file given on the command line) into the active
    // scene at once; its references resolve against the resources as a packaged scene's do.
    static std::vector<std::string> BuildFile(const std::filesystem::path& file);
    // "FirstScene" or "scenes/FirstScene" -> "scenes/FirstScene".
    static std::string IdOf(std::string_view name);
};

}  // namespace vk
