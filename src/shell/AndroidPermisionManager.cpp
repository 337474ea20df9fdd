/*
 * Registers the permission keeper as a component without fields of its own.
 */
#include "shell/AndroidPermisionManager.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(AndroidPermisionManager, Component);

}  // namespace vk
