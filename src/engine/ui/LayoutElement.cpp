#include "engine/ui/LayoutElement.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(LayoutElement, Component, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
        flexibleWidth, flexibleHeight);

}  // namespace vk
