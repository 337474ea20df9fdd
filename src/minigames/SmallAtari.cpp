/*
 * Registers the component with its border reference as a reflected field.
 */
#include "minigames/SmallAtari.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(SmallAtari, Component, GuideBorder);

}  // namespace vk
