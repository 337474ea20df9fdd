/*
 * Earns the achievement while the current apartment's class id is at or below the threshold;
 * without player assets nothing is judged.
 */
#include "economy/LuxuriousPlayerAchievement.h"

#include "economy/PlayerAssetManager.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void LuxuriousPlayerAchievement::UpdateStatus() {
    const PlayerAssetManager* assets = Assets();
    if (!assets) return;
    if (assets->ApartmentClassId() <= _apartmentLevelTh) Earn();
}

VK_TYPE(LuxuriousPlayerAchievement, BaseAchievement, _apartmentLevelTh);

}  // namespace vk
