/*
 * Asks the inventory for items of one name and compares the finding with the wanted presence.
 */
#include "story/ItemInBoothCondition.h"

#include "desk/InventoryManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(ItemInBoothCondition, BaseCondition, _itemName, _inBooth);

bool ItemInBoothCondition::IsTrue() {
    if (_itemName.empty()) {
        Log::Error("An item-in-booth condition names no item; it is taken as not in the booth");
        // The item counts as absent: false when presence is wanted, true when absence is.
        return !_inBooth;
    }
    const InventoryManager* inventory = InventoryManager::GetInstance();
    const bool there = inventory && !inventory->FindAllItemsByName(_itemName).empty();
    return there == _inBooth;
}

}  // namespace vk
