#pragma once
// Service to the order: from a set day on, a high enough share of the order's tasks done. Judged
// only once an order task has been counted.

#include "economy/BaseAchievement.h"

namespace vk {

class MemberOfTheOrderAchievement : public BaseAchievement {
public:
    void UpdateStatus() override;

    float _doneTasksRatioTH = 0.f;
    int _dayNumberTh = 0;
    Ref<IntVariable> _dayNumber;
};

}  // namespace vk
