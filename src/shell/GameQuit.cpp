#include "shell/GameQuit.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(GameQuit, Component);

}  // namespace vk
