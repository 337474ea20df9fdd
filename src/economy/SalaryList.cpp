/*
 * Gives a day's pay terms, from the per-day list or from the default values.
 */
#include "economy/SalaryList.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

Salary SalaryList::GetSalary(int day) const {
    // With 5 entries, day 4 reads the last one; day 5 or a negative day gets the defaults.
    if (!_useDefaultForAllDay && day >= 0 && day < static_cast<int>(_list.size()))
        return _list[static_cast<std::size_t>(day)];
    return Salary(day, _defaultSalaryValuePerVerification, _defaultPenaltyValuePerVerification,
                  _defaultValidWrongVerification);
}

VK_TYPE(Salary, Salary, _dayNumber, _salaryValuePerVerification, _penaltyValuePerVerification,
        _validWrongVerification);
VK_TYPE(SalaryList, Asset, _defaultSalaryValuePerVerification, _defaultPenaltyValuePerVerification,
        _defaultValidWrongVerification, _useDefaultForAllDay, _list);

}  // namespace vk
