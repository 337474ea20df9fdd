#include "core/RoutineManager.h"

#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(RoutineManager, Component);

void RoutineManager::Awake() {
    if (_instance && _instance.Get() != this) {
        Object::Destroy(&gameObject());
        return;
    }
    _instance = this;
    KeepAcrossScenes(gameObject());
}

}  // namespace vk
