#pragma once
// A collection inventory (data asset): counted slots of collection items owned by the player or by a trader,
// what its owner may do in a trade, item events for the screens that show it, and a per-day record.

#include <string>
#include <vector>

#include "economy/CollectionItemSlot.h"
#include "engine/assets/Asset.h"
#include "engine/base/Signal.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class BaseCollectionItemInventory : public Asset {
    VK_REFLECTABLE;

public:
    using ItemEvent = Signal<BaseCollectionItemInventory*, const ItemChangedEventArgs&>;
    using InventoryEvent = Signal<BaseCollectionItemInventory*>;

    ::vk::TradingType TradingType() const { return _tradingType; }
    // A market may change its terms for a visit.
    void SetTradingType(::vk::TradingType type) { _tradingType = type; }
    ::vk::TraderType TraderType() const { return _traderType; }
    const std::string& InventoryName() const { return _inventoryName; }

    // The live slots become copies of the default slots.
    virtual void Initialize() = 0;
    // The live slots themselves: callers see later changes.
    virtual const std::vector<CollectionItemSlot>& GetAllItems() const = 0;
    // The live slot of the item, or null when it holds none. A name the repository lacks throws
    // std::invalid_argument.
    virtual const CollectionItemSlot* FindItemByName(const std::string& itemName) const = 0;
    virtual const CollectionItemSlot* GetItemByName(const std::string& itemName) const = 0;
    virtual void Load(int currentDayNumber, int storyLineIdx) = 0;
    // The slots the inventory held at the start of the latest saved casual day (the black market's mode),
    // whatever mode the menu chose; the defaults when there is none.
    virtual void LoadLastCasualDay() = 0;
    virtual void Save(int dayNumber, int storyLineIdx) = 0;
    // One unit more or less of the item; an unknown name (or, to remove, one it lacks) throws
    // std::invalid_argument and changes nothing.
    virtual void AddItem(const std::string& itemName) = 0;
    virtual void RemoveItem(const std::string& itemName) = 0;

    ItemEvent ItemRemovedEvent;
    ItemEvent ItemAddedEvent;
    InventoryEvent InventoryLoadedEvent;
    InventoryEvent InventorySavedEvent;

protected:
    virtual void OnItemRemoved(const CollectionItemSlot& itemSlot);
    virtual void OnItemAdded(const CollectionItemSlot& itemSlot);
    virtual void OnInventoryLoaded();
    virtual void OnInventorySaved();

    ::vk::TradingType _tradingType = ::vk::TradingType::None;
    ::vk::TraderType _traderType = ::vk::TraderType::None;
    std::string _inventoryName;
};

}  // namespace vk
