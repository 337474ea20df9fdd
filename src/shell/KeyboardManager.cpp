/*
 * Registers the component's three object references under their field names.
 */
#include "shell/KeyboardManager.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(KeyboardManager, Component, stamp, weapon, BGDiscrepancyPanel);

}  // namespace vk
