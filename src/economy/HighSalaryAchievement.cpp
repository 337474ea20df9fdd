/*
 * Nets one day's income and earns the achievement once it reaches the threshold.
 */
#include "economy/HighSalaryAchievement.h"

#include "economy/PlayerAssetManager.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void HighSalaryAchievement::UpdateStatus() {
    const PlayerAssetManager* assets = Assets();
    if (!assets) return;
    int day = DayOf(_dayNumber);
    if (day < _dayNumberTh) return;
    // Salary 100, reward 20 and fines 15 give 105: a threshold of 105 is met, 106 is not.
    int income = assets->GetSalary(day) + assets->RewardMoney() + assets->Gift() + assets->Bribes() +
                 assets->ShooterBonus() - assets->GetPenaltyValue(day);
    if (income >= _currentIncomeTh) Earn();
}

VK_TYPE(HighSalaryAchievement, BaseAchievement, _dayNumberTh, _currentIncomeTh, _dayNumber);

}  // namespace vk
