#pragma once
// The standard reward of side games and story tasks: the sum joins the day's bribe money and lies on the
// counter as notes, and the named item, if any, is laid on the counter beside it.

#include "contracts/RewardData.h"

namespace vk {

// Nothing when the reward says it has none. Notes are of 100 and 10: what is left below ten is counted but
// not laid on the desk. Without a player's assets or a desk inventory in the scene that part is left out.
void TryGiveReward(const RewardData& rewardData);

}  // namespace vk
