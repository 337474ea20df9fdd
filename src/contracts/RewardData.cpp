#include "contracts/RewardData.h"

namespace vk {

VK_TYPE(RewardData, RewardData, HasReward, RewardValue, CollectionItemName);

}  // namespace vk
