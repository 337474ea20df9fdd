#include "booth/Weapon.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(Weapon, Component);

}  // namespace vk
