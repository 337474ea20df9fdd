#pragma once
// A day's customs-duty rule for ships (data of the day script): the multiplier the ships of some routes owe.
// The desk's TodayCountriesDuty derives from it and the duty calculator reads it.

#include "engine/assets/Asset.h"

namespace vk {

class Entrant;

class ITodayCountriesDuty : public Asset {
public:
    // The duty multiplier of the entrant's ship route; 1 when no row of the rule names it.
    virtual float GetRelatedCoefDuty(const Entrant& entrant) const = 0;

protected:
    ITodayCountriesDuty() = default;
    ITodayCountriesDuty(const ITodayCountriesDuty&) = default;
};

}  // namespace vk
