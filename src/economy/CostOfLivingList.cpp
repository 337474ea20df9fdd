/*
 * Picks a day's costs by index and falls back with a logged error outside the list: with 5
 * entries, day 7 gives entry 4 and day -1 entry 0.
 */
#include "economy/CostOfLivingList.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

CostOfLiving CostOfLivingList::GetCostOfLiving(int day) const {
    if (day >= 0 && day < static_cast<int>(List.size())) return List[static_cast<std::size_t>(day)];
    Log::Error("Cost of living: {} has no entry for day {} ({} entries)", path(), day, List.size());
    return List.empty() ? CostOfLiving{} : (day < 0 ? List.front() : List.back());
}

VK_TYPE(CostOfLiving, CostOfLiving, FoodValue, MedicineValue);
VK_TYPE(CostOfLivingList, Asset, List);

}  // namespace vk
