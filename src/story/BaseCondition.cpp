/*
 * Registers the condition base and its fixed kinds, none with data fields of its own.
 */
#include "story/BaseCondition.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(BaseCondition, IBaseCondition);
VK_TYPE(AlwaysTrueCondition, BaseCondition);
VK_TYPE(NoCondition, BaseCondition);
VK_TYPE(AlwaysFalseCondition, BaseCondition);

}  // namespace vk
