/*
 * Keeps one RoutineManager across scenes: Awake registers the first and destroys the object of a
 * later one, and Host creates one on demand.
 */
#include "core/RoutineManager.h"

#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(RoutineManager, Component);

RoutineManager& RoutineManager::Host() {
    // AddComponent must run Awake before it returns, as the next line dereferences the _instance
    // that Awake sets.
    if (!_instance) GameObject::Create("RoutineManager")->AddComponent<RoutineManager>();
    return *_instance.Get();
}

void RoutineManager::Awake() {
    if (_instance && _instance.Get() != this) {
        Object::Destroy(&gameObject());
        return;
    }
    _instance = this;
    KeepAcrossScenes(gameObject());
}

}  // namespace vk
