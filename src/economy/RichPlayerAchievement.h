#pragma once
// Savings: from a set day on, the money brought into the finished day (its new total counts only
// when the next day is saved).

#include "economy/BaseAchievement.h"

namespace vk {

class RichPlayerAchievement : public BaseAchievement {
public:
    void UpdateStatus() override;

    int _dayNumberTh = 0;
    int _moneyTh = 0;
    Ref<IntVariable> _dayNumber;
};

}  // namespace vk
