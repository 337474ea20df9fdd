#pragma once
// A long day's work done well: from a set day on, a day with enough correct verdicts at a high
// enough share. A day without verdicts earns nothing. The one rule that reports its award to analytics.

#include "economy/BaseAchievement.h"

namespace vk {

class HardWorkingAchievement : public BaseAchievement {
public:
    void UpdateStatus() override;

    float _correctVerificationRatioTh = 0.f;
    int _correctVerificationCountTh = 0;
    int _dayNumberTh = 0;
    Ref<IntVariable> _dayNumber;
};

}  // namespace vk
