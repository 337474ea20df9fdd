#pragma once
// A long run of correct verdicts in a row, from a set day on.

#include "economy/BaseAchievement.h"

namespace vk {

class SkilledPlayerAchievement : public BaseAchievement {
public:
    void UpdateStatus() override;

    int _dayNumberTh = 0;
    int _sequentialCorrectVerificationCountTh = 0;
    Ref<IntVariable> _dayNumber;
};

}  // namespace vk
