/*
 * Registers the abstract day-rule asset type, which has no fields itself.
 */
#include "contracts/IDailyRegulationSystem.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(IDailyRegulationSystem, Asset);

}  // namespace vk
