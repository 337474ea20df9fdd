#pragma once
// The pay rules of a mode: one row per day index, or the defaults for every day.

#include <vector>

#include "contracts/Salary.h"
#include "engine/assets/Asset.h"

namespace vk {

class SalaryList : public Asset {
public:
    // The row at the day's position when rows are used and the list is long enough (the row's own day
    // number is not consulted); otherwise a row of the defaults for that day.
    Salary GetSalary(int day) const;

    int _defaultSalaryValuePerVerification = 0;
    int _defaultPenaltyValuePerVerification = 0;
    int _defaultValidWrongVerification = 0;
    bool _useDefaultForAllDay = false;
    std::vector<Salary> _list;
};

}  // namespace vk
