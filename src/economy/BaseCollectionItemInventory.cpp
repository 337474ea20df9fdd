/*
 * The notifying half of an inventory: each hook raises its event, then logs the asset's path. No
 * slot is changed here; a derived inventory does that and calls the hook.
 */
#include "economy/BaseCollectionItemInventory.h"

#include "engine/base/Log.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void BaseCollectionItemInventory::OnItemRemoved(const CollectionItemSlot& itemSlot) {
    // The trader type and inventory name go along with the slot, so a listener can tell whose
    // inventory changed without asking the sender.
    ItemRemovedEvent.Raise(this, ItemChangedEventArgs{itemSlot, _traderType, _inventoryName});
    Log::Info("Item was Removed ({})", path());
}

void BaseCollectionItemInventory::OnItemAdded(const CollectionItemSlot& itemSlot) {
    ItemAddedEvent.Raise(this, ItemChangedEventArgs{itemSlot, _traderType, _inventoryName});
    Log::Info("Item was Added ({})", path());
}

void BaseCollectionItemInventory::OnInventoryLoaded() {
    // Only the inventory is passed, as the whole content may differ; a listener reads the slots
    // through GetAllItems.
    InventoryLoadedEvent.Raise(this);
    Log::Info("Inventory was loaded ({})", path());
}

void BaseCollectionItemInventory::OnInventorySaved() {
    InventorySavedEvent.Raise(this);
    Log::Info("Inventory was saved ({})", path());
}

VK_ENUM(TradingType, None, OnlyPurchase, OnlySell, PurchaseAndSell);
VK_ENUM(TraderType, None, Player, Entrant);
VK_TYPE(CollectionItemSlot, CollectionItemSlot, Data, Count);
VK_TYPE(BaseCollectionItemInventory, Asset, _tradingType, _traderType, _inventoryName);

}  // namespace vk
