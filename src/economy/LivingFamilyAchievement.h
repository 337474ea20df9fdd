#pragma once
// The whole family alive on a set day: the running family of the player's assets, members abroad
// counted as alive.

#include "economy/BaseAchievement.h"

namespace vk {

class LivingFamilyAchievement : public BaseAchievement {
public:
    void UpdateStatus() override;

    int _dayNumberTh = 0;
    Ref<IntVariable> _dayNumber;
};

}  // namespace vk
