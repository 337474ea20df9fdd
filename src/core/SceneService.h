#pragma once
// The one way to find a service: the implementation of a service interface among the loaded scenes' enabled
// components (or all components, inactive ones too, when asked), or null when no engine runs, it is quitting,
// or no component implements it.

#include "engine/object/Ref.h"
#include "engine/object/SceneQuery.h"

namespace vk {

template <typename TInterface>
TInterface* FindSceneService(bool includeInactive = false) {
    Engine* engine = Engine::TryCurrent();
    if (!engine || engine->IsQuitting()) return nullptr;
    return FindFirstObjectByType<TInterface>(includeInactive);
}

// For a caller that asks every frame for a service a scene holds one of: the search walks every object, so
// the service found is kept while it stays an enabled component of an active object, and looked for again
// once it is not.
template <typename TInterface>
class KeptSceneService {
public:
    TInterface* Get() {
        Engine* engine = Engine::TryCurrent();
        if (!engine || engine->IsQuitting()) return nullptr;
        if (Component* kept = _found.Get();
            kept && kept->isActiveAndEnabled() && !kept->gameObject().IsDestroyRequested())
            return ComponentAs<TInterface>(kept);
        TInterface* found = FindFirstObjectByType<TInterface>();
        _found.Reset(found ? dynamic_cast<Component*>(found) : nullptr);
        return found;
    }

private:
    Ref<Component> _found;
};

}  // namespace vk
