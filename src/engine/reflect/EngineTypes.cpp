// Registrations of the engine's own base types, so data can name them and check what derives from them.

#include "engine/assets/Asset.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_REGISTER_TYPE(Object, Object);
VK_REGISTER_TYPE(GameObject, Object);
VK_REGISTER_TYPE(Component, Object);
VK_REGISTER_TYPE(Transform, Component);
VK_REGISTER_TYPE(Asset, Object);

VK_METHODS(GameObject, SetActive);
VK_METHODS(Component, SetEnabled);

}  // namespace vk
