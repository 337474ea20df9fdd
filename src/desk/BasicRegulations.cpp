/*
 * Registers both rule kinds; the ordinary day hands ListOwnOrPapers a callback that always returns
 * an empty optional, adding no warning of its own.
 */
#include "desk/BasicRegulations.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(AllAreAllowedRegulation, DailyRegulation);
VK_TYPE_NO_FIELDS(NormalDayRegulation, DailyRegulation);

WarningMessage NormalDayRegulation::CheckDailyRegulation(bool isApproved) {
    return ListOwnOrPapers(isApproved, [] { return std::optional<WarningMessage>(); });
}

}  // namespace vk
