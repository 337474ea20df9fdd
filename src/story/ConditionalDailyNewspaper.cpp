/*
 * Registers the two newspaper asset types and their fields with the type registry.
 */
#include "story/ConditionalDailyNewspaper.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(ConditionalDailyNewspaper, Asset, Condition, DailyNewspaperContent);
VK_TYPE(ConditionalDailyNewspaperList, Asset, day, List);

}  // namespace vk
