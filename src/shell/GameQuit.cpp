/*
 * Registers the component's type, which has no fields to describe.
 */
#include "shell/GameQuit.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(GameQuit, Component);

}  // namespace vk
