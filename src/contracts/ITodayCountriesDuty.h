#pragma once
// A day's customs-duty rule for ships (data of the day script); the desk's TodayCountriesDuty derives from
// it and the duty calculator reads it.

#include "engine/assets/Asset.h"

namespace vk {

class ITodayCountriesDuty : public Asset {
protected:
    ITodayCountriesDuty() = default;
    ITodayCountriesDuty(const ITodayCountriesDuty&) = default;
};

}  // namespace vk
