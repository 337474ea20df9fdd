#include "engine/ui/LayoutElement.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_REGISTER_TYPE(LayoutElement, Component);

}  // namespace vk
