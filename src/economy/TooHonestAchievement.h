#pragma once
// Honesty towards the order: from a set day on, a share of the order's tasks done at or below the
// threshold. Judged only once an order task has been counted, so a mode without them never earns it.

#include "economy/BaseAchievement.h"

namespace vk {

class TooHonestAchievement : public BaseAchievement {
public:
    void UpdateStatus() override;

    float _honestRatio = 0.f;
    int _dayNumberTh = 0;
    Ref<IntVariable> _dayNumber;
};

}  // namespace vk
