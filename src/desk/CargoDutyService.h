#pragma once
// The desk's customs office: answers the paper check's question what a ship owes for its cargo, by the cargo
// items' categories and the day's route rule (CargoDutyCalcaultor).

#include <vector>

#include "contracts/ICargoDutyCalcaultor.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class CargoDutyService : public Component, public ICargoDutyCalcaultor {
    VK_REFLECTABLE;

public:
    CargoDutyService() = default;
    CargoDutyService(const CargoDutyService&) = default;

    int CalculateDuty(const std::vector<Cargo>& cargoes, const Entrant& entrant, bool hasTodayCountriesDuty,
                      const ITodayCountriesDuty* todayCountriesDuty) const override;
};

}  // namespace vk
