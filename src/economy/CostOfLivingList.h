#pragma once
// The optional costs of each day of a mode: feeding the family and buying medicine.

#include <vector>

#include "engine/assets/Asset.h"

namespace vk {

struct CostOfLiving {
    int FoodValue = 0;
    int MedicineValue = 0;
};

class CostOfLivingList : public Asset {
public:
    // The costs of a day index. The list covers every playable day; a day beyond it is a data error that is
    // logged, and the last entry (nothing when the list is empty) stands in for it.
    CostOfLiving GetCostOfLiving(int day) const;

    std::vector<CostOfLiving> List;
};

}  // namespace vk
