#pragma once
// The desk items that outlive a day, as the per-day record "ItemList" keeps them: one entry per item name
// with the count lying on the desk and the days left, already counted down for the next day.

#include <string>
#include <vector>

namespace vk {

struct PersistentItem {
    std::string ItemName;
    int Count = 0;
    int PersistentType = 0;  // a PersistentType value
    int RemainingDays = 0;
};

struct PersistentItemList {
    std::vector<PersistentItem> List;
};

}  // namespace vk
