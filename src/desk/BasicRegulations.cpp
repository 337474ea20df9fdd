#include "desk/BasicRegulations.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(AllAreAllowedRegulation, DailyRegulation);
VK_TYPE(NormalDayRegulation, DailyRegulation);

WarningMessage NormalDayRegulation::CheckDailyRegulation(bool isApproved) {
    if (IsOnList()) return CheckEntrantListType(isApproved);
    return CheckDiscrepancy(isApproved);
}

}  // namespace vk
