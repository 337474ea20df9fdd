/*
 * Registers the component with its asset list as the reflected field.
 */
#include "core/StartupAssets.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(StartupAssets, Component, _assets);

}  // namespace vk
