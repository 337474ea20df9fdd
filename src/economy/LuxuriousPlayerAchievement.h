#pragma once
// A luxurious apartment, on any day. Better apartments have smaller class ids, so the rule holds
// at a class id at or below the threshold.

#include "economy/BaseAchievement.h"

namespace vk {

class LuxuriousPlayerAchievement : public BaseAchievement {
public:
    void UpdateStatus() override;

    int _apartmentLevelTh = 0;
};

}  // namespace vk
