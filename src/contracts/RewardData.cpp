/*
 * Registers the reward record and its three fields for reflection.
 */
#include "contracts/RewardData.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(RewardData, RewardData, HasReward, RewardValue, CollectionItemName);

}  // namespace vk
