/*
 * Answers the duty question through the interface by handing its arguments unchanged to the static
 * calculator, and keeps no state of its own.
 */
#include "desk/CargoDutyService.h"

#include "desk/CargoItemData.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(CargoDutyService, Component);

int CargoDutyService::CalculateDuty(const std::vector<Cargo>& cargoes, const Entrant& entrant,
                                    bool hasTodayCountriesDuty,
                                    const ITodayCountriesDuty* todayCountriesDuty) const {
    return CargoDutyCalcaultor::CalculateDuty(cargoes, entrant, hasTodayCountriesDuty, todayCountriesDuty);
}

}  // namespace vk
