/*
 * Earns the achievement once the threshold day is reached and enough days with a kill are flagged;
 * several kills in a day count once.
 */
#include "economy/KillTerroristAchievement.h"

#include "economy/PlayerAssetManager.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void KillTerroristAchievement::UpdateStatus() {
    const PlayerAssetManager* assets = Assets();
    if (!assets) return;
    if (DayOf(_dayNumber) >= _dayNumberTh && assets->GetTerroristKilledCount() >= _killingCountTh) Earn();
}

VK_TYPE(KillTerroristAchievement, BaseAchievement, _killingCountTh, _dayNumberTh, _dayNumber);

}  // namespace vk
