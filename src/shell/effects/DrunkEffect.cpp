/*
 * Registers both kinds for reflection, with no fields of their own.
 */
#include "shell/effects/DrunkEffect.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(DrunkEffect, BasePostProcessingEffect);
VK_TYPE_NO_FIELDS(DrunkPostProcessingEffect, DrunkEffect);

}  // namespace vk
