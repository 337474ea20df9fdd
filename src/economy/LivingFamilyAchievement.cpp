/*
 * Earns the achievement on an update at or after the threshold day if the running family state
 * lists no dead member then.
 */
#include "economy/LivingFamilyAchievement.h"

#include "economy/PlayerAssetManager.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void LivingFamilyAchievement::UpdateStatus() {
    const PlayerAssetManager* assets = Assets();
    if (!assets) return;
    if (DayOf(_dayNumber) >= _dayNumberTh && assets->FamilyState().GetDeadMembers().empty()) Earn();
}

VK_TYPE(LivingFamilyAchievement, BaseAchievement, _dayNumberTh, _dayNumber);

}  // namespace vk
