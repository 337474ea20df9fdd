/*
 * Earns the achievement at a done ratio equal to or below the threshold, so 0.25 passes at 0.25;
 * missing assets, an early day or no order tasks leave it unjudged.
 */
#include "economy/TooHonestAchievement.h"

#include "economy/AchievementRules.h"
#include "economy/PlayerAssetManager.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void TooHonestAchievement::UpdateStatus() {
    const PlayerAssetManager* assets = Assets();
    if (!assets) return;
    if (DayOf(_dayNumber) < _dayNumberTh || !HasOrderTasks(*assets)) return;
    if (assets->GetEzicTaskDoneRatio() <= _honestRatio) Earn();
}

VK_TYPE(TooHonestAchievement, BaseAchievement, _honestRatio, _dayNumberTh, _dayNumber);

}  // namespace vk
