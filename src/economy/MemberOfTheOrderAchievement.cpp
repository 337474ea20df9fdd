/*
 * Earns the achievement from the share of order tasks done, both kinds pooled.
 */
#include "economy/MemberOfTheOrderAchievement.h"

#include "economy/AchievementRules.h"
#include "economy/PlayerAssetManager.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void MemberOfTheOrderAchievement::UpdateStatus() {
    const PlayerAssetManager* assets = Assets();
    if (!assets) return;
    // With no tasks the ratio is 0, which would meet a threshold of 0, so HasOrderTasks is asked
    // first.
    if (DayOf(_dayNumber) < _dayNumberTh || !HasOrderTasks(*assets)) return;
    if (assets->GetEzicTaskDoneRatio() >= _doneTasksRatioTH) Earn();
}

VK_TYPE(MemberOfTheOrderAchievement, BaseAchievement, _doneTasksRatioTH, _dayNumberTh, _dayNumber);

}  // namespace vk
