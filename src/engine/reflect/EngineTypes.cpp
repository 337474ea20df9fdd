// Registrations of the engine's own base types, so data can name them and check what derives from them.

#include "engine/assets/Asset.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

template <>
struct detail::CopiedByInstantiate<Component> : std::false_type {};
template <>
struct detail::CopiedByInstantiate<Transform> : std::false_type {};

VK_TYPE_NO_FIELDS(Object, Object);
VK_TYPE_NO_FIELDS(GameObject, Object);
VK_TYPE_NO_FIELDS(Component, Object);
VK_TYPE_NO_FIELDS(Transform, Component);
VK_TYPE_NO_FIELDS(Asset, Object);

VK_METHODS(GameObject, SetActive);
VK_METHODS(Component, SetEnabled);

}  // namespace vk
