#pragma once
// The customs duty a ship owes for its cargo, as the sea-border paper check asks for it, found in the
// scene. The desk's CargoDutyService implements it; without one the check logs an error and puts no duty on
// the counter.

#include <vector>

#include "engine/object/SceneQuery.h"
#include "papers/Cargo.h"

namespace vk {

class Entrant;
class ITodayCountriesDuty;

class ICargoDutyCalcaultor {
public:
    virtual ~ICargoDutyCalcaultor() = default;

    virtual int CalculateDuty(const std::vector<Cargo>& cargoes, const Entrant& entrant,
                              bool hasTodayCountriesDuty,
                              const ITodayCountriesDuty* todayCountriesDuty) const = 0;
};

}  // namespace vk
