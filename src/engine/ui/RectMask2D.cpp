#include "engine/ui/RectMask2D.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_REGISTER_TYPE(RectMask2D, Component);

}  // namespace vk
