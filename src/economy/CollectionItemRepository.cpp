/*
 * Looks an item up by exact, case-sensitive name in a linear scan that skips empty references;
 * with duplicate names the earliest in the list wins.
 */
#include "economy/CollectionItemRepository.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

const CollectionItemData* CollectionItemRepository::Find(const std::string& itemName) const {
    for (const auto& item : _list)
        if (item && item->ItemName() == itemName) return item.Get();
    return nullptr;
}

VK_TYPE(CollectionItemData, Asset, _itemName, _description, _icon, _isTradable, _sellingPrice,
        _purchasePrice);
VK_TYPE(CollectionItemRepository, Asset, _list);

}  // namespace vk
