/*
 * Registers the three fields of a queue walker's row for reflection.
 */
#include "booth/CustomEntrantInQueueTemplate.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(CustomEntrantInQueueTemplate, CustomEntrantInQueueTemplate, Day, NumberInQueue, Template);

}  // namespace vk
