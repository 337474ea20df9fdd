#include "shell/AndroidPermisionManager.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(AndroidPermisionManager, Component);

}  // namespace vk
