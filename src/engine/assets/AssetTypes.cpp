// Registrations of the asset module's types.

#include "engine/assets/Prefab.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(Prefab, Asset);

}  // namespace vk
