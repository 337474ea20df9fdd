#include "desk/BasicRegulations.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(AllAreAllowedRegulation, DailyRegulation);
VK_TYPE(NormalDayRegulation, DailyRegulation);

WarningMessage NormalDayRegulation::CheckDailyRegulation(bool isApproved) {
    return ListOwnOrPapers(isApproved, [] { return std::optional<WarningMessage>(); });
}

}  // namespace vk
