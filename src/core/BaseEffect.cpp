/*
 * Registers the abstract effect base with its enabled flag and two switch methods.
 */
#include "core/BaseEffect.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(BaseEffect, Component, _isEnabled);
VK_METHODS(BaseEffect, Activate, Deactivate);

}  // namespace vk
