#pragma once
// The one way to find a service: the implementation of a service interface among the loaded scenes' enabled
// components (or all components, inactive ones too, when asked), or null when no engine runs, it is quitting,
// or no component implements it.

#include "engine/object/SceneQuery.h"

namespace vk {

template <typename TInterface>
TInterface* FindSceneService(bool includeInactive = false) {
    Engine* engine = Engine::TryCurrent();
    if (!engine || engine->IsQuitting()) return nullptr;
    return FindFirstObjectByType<TInterface>(includeInactive);
}

}  // namespace vk
