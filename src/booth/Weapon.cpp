#include "booth/Weapon.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(Weapon, Component);

}  // namespace vk
