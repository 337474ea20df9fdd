/*
 * Earns the achievement once the day and the longest run of correct verdicts both reach their
 * thresholds, each inclusive: thresholds 3 and 10 are met on day 3 with a run of 10.
 */
#include "economy/SkilledPlayerAchievement.h"

#include "economy/PlayerAssetManager.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void SkilledPlayerAchievement::UpdateStatus() {
    const PlayerAssetManager* assets = Assets();
    if (!assets) return;
    if (DayOf(_dayNumber) >= _dayNumberTh &&
        assets->GetMaxSequentialCorrectVerificationCount() >= _sequentialCorrectVerificationCountTh)
        Earn();
}

VK_TYPE(SkilledPlayerAchievement, BaseAchievement, _dayNumberTh, _sequentialCorrectVerificationCountTh,
        _dayNumber);

}  // namespace vk
