/*
 * Looks the running engine up at every call and passes the id to its asset database, keeping no
 * state.
 */
#include "core/LocalizationFileSource.h"

#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"

namespace vk {

std::optional<std::string> LocalizationFileSource::Load(const std::string& resourceName) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return std::nullopt;
    return engine->Assets().LoadText(resourceName);
}

}  // namespace vk
