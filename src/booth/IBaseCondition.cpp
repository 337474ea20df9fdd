/*
 * Registers IBaseCondition with reflection as an Asset, listing no fields.
 */
#include "booth/IBaseCondition.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(IBaseCondition, Asset);

}  // namespace vk
