#pragma once
// The collection inventory: its items come from a repository, it starts from default slots, and it keeps a
// per-day record under "<ItemListKey>_<trading type>_<inventory name>" of the per-day save store.

#include <optional>
#include <string>
#include <vector>

#include "core/DatabaseSystem.h"
#include "economy/BaseCollectionItemInventory.h"
#include "economy/CollectionItemRepository.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

// The saved form of an inventory: its slots in order.
struct CollectionItemSaveData {
    std::string ItemName;
    int ItemCount = 0;
};
struct CollectionItemListSaveData {
    std::vector<CollectionItemSaveData> List;
};

class CollectionItemInventory : public BaseCollectionItemInventory {
    VK_REFLECTABLE;

public:
    void Initialize() override;
    const std::vector<CollectionItemSlot>& GetAllItems() const override;
    const CollectionItemSlot* FindItemByName(const std::string& itemName) const override;
    const CollectionItemSlot* GetItemByName(const std::string& itemName) const override;
    // Day index 0 gives the default slots without a loaded event. A later day without a record, or with a
    // broken one, gives the defaults too (logged); unknown items in a record are dropped.
    void Load(int currentDayNumber, int storyLineIdx) override;
    void LoadLastCasualDay() override;
    void Save(int dayNumber, int storyLineIdx) override;
    void AddItem(const std::string& itemName) override;
    void RemoveItem(const std::string& itemName) override;

    // The inventory's key in the day's record.
    std::string SaveKey() const;

    std::string ItemListKey = "CollectionItemList";

private:
    // The repository's item of that name; throws std::invalid_argument when there is none.
    const CollectionItemData& RequireItem(const std::string& itemName) const;
    std::vector<CollectionItemSlot>& Live();
    // The live slots from a day's record text; none, or a broken one, gives the defaults (logged).
    void LoadRecord(const std::string& text, int dayNumber, int storyLineIdx);

    Ref<CollectionItemRepository> _repository;
    std::vector<CollectionItemSlot> _defaultItemSlotList;
    Ref<DatabaseSystem> _databaseSystem;

    std::optional<std::vector<CollectionItemSlot>> _currentItemSlotList;
};

}  // namespace vk
