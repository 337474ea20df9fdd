/*
 * Connects scene names to scene documents among the resources. A static initializer hands Exists
 * and Build to the SceneManager; both turn the name into an id with IdOf and look it up in the
 * current AssetDatabase. Build and BuildFile load the JSON by different routes, then leave object
 * creation to PrefabBuilder and return its errors.
 */
#include "engine/assets/SceneRegistry.h"

#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/base/Log.h"

#include <fstream>

namespace vk {
namespace {
// Runs during static initialization, but the lambdas reach for the AssetDatabase only when called.
const bool kRegistered = [] {
    SceneManager::SetSceneSource(
        {[](std::string_view name) { return SceneRegistry::Exists(name); },
         [](Scene& scene, std::string_view name) { SceneRegistry::Build(scene, name); }});
    return true;
}();
}  // namespace

std::string SceneRegistry::IdOf(std::string_view name) {
    if (name.substr(0, 7) == "scenes/") return std::string(name);
    return "scenes/" + std::string(name);
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> out;
    // An id without a slash is taken whole, because npos + 1 wraps to 0.
    for (const auto& e : AssetDatabase::Current().Index().Entries())
        if (e.kind == "scene") out.emplace_back(e.id.substr(e.id.rfind('/') + 1));
    return out;
}

bool SceneRegistry::Exists(std::string_view name) {
    const ResourceEntry* e = AssetDatabase::Current().Index().Find(IdOf(name));
    return e && e->kind == "scene";
}

// The scene argument is unused: objects go into the active scene, so the caller must have made it
// active.
std::vector<std::string> SceneRegistry::Build(Scene&, std::string_view name) {
    std::string file;
    auto doc = AssetDatabase::Current().LoadJson(IdOf(name), &file);
    if (!doc) return {"scene '" + std::string(name) + "' cannot be read"};
    std::vector<std::string> errors;
    PrefabBuilder::BuildScene(*doc, file, &errors);
    return errors;
}

std::vector<std::string> SceneRegistry::BuildFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Starting as discarded makes a file that cannot be opened fail the same check as invalid
    // JSON.
    nlohmann::json doc(nlohmann::json::value_t::discarded);
    if (in) doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object() || !doc.contains("$scene")) {
        // The stream is tested first, since the document is discarded in that case too.
        std::string line = fmt::format("{}: {}", file.string(),
                                       !in                  ? "the file cannot be read"
                                       : doc.is_discarded() ? "the file is not valid JSON"
                                                            : "not a scene: the file has no \"$scene\"");
        Log::Error("{}", line);
        AssetDatabase::Current().RecordErrors({line});
        return {line};
    }
    std::vector<std::string> errors;
    PrefabBuilder::BuildScene(doc, file.filename().string(), &errors);
    return errors;
}

}  // namespace vk
