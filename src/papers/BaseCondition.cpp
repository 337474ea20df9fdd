/*
 * Registers the base condition and its three fixed answers with the type registry, without fields.
 */
#include "papers/BaseCondition.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(BaseCondition, IBaseCondition);
VK_TYPE_NO_FIELDS(AlwaysTrueCondition, BaseCondition);
VK_TYPE_NO_FIELDS(NoCondition, BaseCondition);
VK_TYPE_NO_FIELDS(AlwaysFalseCondition, BaseCondition);

}  // namespace vk
