#pragma once
// A counted stack of one collection item in an inventory; what an inventory's item events carry (a copy of
// the slot as it is after the change, count 0 when its last unit left, and whose inventory it was); and what
// a trade card reports when its trade button is pressed.

#include <string>

#include "economy/CollectionItemData.h"
#include "economy/TradingType.h"

namespace vk {

struct CollectionItemSlot {
    Ref<CollectionItemData> Data;
    int Count = 0;
};

struct ItemChangedEventArgs {
    CollectionItemSlot ItemSlot;
    ::vk::TraderType TraderType = ::vk::TraderType::None;
    std::string InventoryName;
};

struct TradeEventArgs {
    CollectionItemSlot ItemSlot;
    ::vk::TraderType TraderType = ::vk::TraderType::None;
};

}  // namespace vk
