/*
 * Registers the component with the type registry, without any fields.
 */
#include "shell/qa/NewBehaviourScript.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(NewBehaviourScript, Component);

}  // namespace vk
