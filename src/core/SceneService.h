#pragma once
// Finds the implementation of a service interface among the loaded scenes' enabled components, or null when
// no engine runs, it is quitting, or no component implements it.

#include "engine/object/SceneQuery.h"

namespace vk {

template <typename TInterface>
TInterface* FindSceneService() {
    Engine* engine = Engine::TryCurrent();
    if (!engine || engine->IsQuitting()) return nullptr;
    return FindFirstObjectByType<TInterface>();
}

}  // namespace vk
