/*
 * Registers IDailyRegulationSystem with reflection as an Asset, listing no fields.
 */
#include "booth/IDailyRegulationSystem.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(IDailyRegulationSystem, Asset);

}  // namespace vk
