#pragma once
// Queries over the loaded scenes: the persistent scene first, then the others, objects in creation order.
// Only active objects and enabled components are seen unless asked otherwise.

#include <vector>

#include "engine/Engine.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentCast.h"
#include "engine/object/GameObject.h"

namespace vk {

template <typename T>
T* FindFirstObjectByType(bool includeInactive = false) {
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        for (auto& go : scene->objects()) {
            if (go->IsDestroyRequested() || (!includeInactive && !go->activeInHierarchy())) continue;
            for (auto& c : go->components()) {
                if (c->IsDestroyRequested() || (!includeInactive && !c->enabled())) continue;
                if (auto* t = ComponentAs<T>(c.get())) return t;
            }
        }
    return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsByType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        for (auto& go : scene->objects()) {
            if (go->IsDestroyRequested() || (!includeInactive && !go->activeInHierarchy())) continue;
            for (auto& c : go->components()) {
                if (c->IsDestroyRequested() || (!includeInactive && !c->enabled())) continue;
                if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
            }
        }
    return out;
}

// Moves the object's root into the persistent scene.
inline void KeepAcrossScenes(GameObject& go) {
    Engine::Current().Scenes().KeepAcrossScenes(go);
}

}  // namespace vk
