/*
 * Registers the condition base as an Asset type without fields.
 */
#include "papers/IBaseCondition.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(IBaseCondition, Asset);

}  // namespace vk
