/*
 * Registers the Gender values by name with the enum registry.
 */
#include "desk/EntrantFilterGender.h"

#include "engine/reflect/EnumRegistry.h"

namespace vk {

VK_ENUM(Gender, All, Male, Female);

}  // namespace vk
