#pragma once
// Terrorists killed at the booth, counted over the run, from a set day on.

#include "economy/BaseAchievement.h"

namespace vk {

class KillTerroristAchievement : public BaseAchievement {
public:
    void UpdateStatus() override;

    int _killingCountTh = 0;
    int _dayNumberTh = 0;
    Ref<IntVariable> _dayNumber;
};

}  // namespace vk
