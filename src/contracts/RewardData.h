#pragma once
// A reward an entrant or a side game hands over: money for the day's bribes and, optionally, a desk item.

#include <string>

namespace vk {

struct RewardData {
    bool HasReward = false;  // false: nothing at all
    int RewardValue = 0;
    std::string CollectionItemName;  // an item name; empty gives no item
};

}  // namespace vk
