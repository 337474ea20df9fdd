#pragma once
// A high income on one day, from a set day on: the salary once, rewards, gifts, bribes and the
// shooter bonus, less the day's fines; rent and costs are not counted.

#include "economy/BaseAchievement.h"

namespace vk {

class HighSalaryAchievement : public BaseAchievement {
public:
    void UpdateStatus() override;

    int _dayNumberTh = 0;
    int _currentIncomeTh = 0;
    Ref<IntVariable> _dayNumber;
};

}  // namespace vk
