/*
 * Registers the mask component for reflection, with no fields to list.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(RectMask2D, Component);

}  // namespace vk
