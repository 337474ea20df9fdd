/*
 * Earns the achievement when both the day and the savings reach their thresholds, equality
 * included; without an asset manager it does nothing.
 */
#include "economy/RichPlayerAchievement.h"

#include "economy/PlayerAssetManager.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void RichPlayerAchievement::UpdateStatus() {
    const PlayerAssetManager* assets = Assets();
    if (!assets) return;
    if (DayOf(_dayNumber) >= _dayNumberTh && assets->SavingMoney() >= _moneyTh) Earn();
}

VK_TYPE(RichPlayerAchievement, BaseAchievement, _dayNumberTh, _moneyTh, _dayNumber);

}  // namespace vk
