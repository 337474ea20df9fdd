#pragma once
// Owns every item that lies on the booth desk (scene singleton). It has the item factory make both forms of
// an item, keeps the items in order of arrival, tells the drag manager through the items-changed channel
// when forms arrive or leave, lays money out as notes, and at the end of the day writes the items that
// outlive the day into the per-day record "ItemList", from which the next day's desk is refilled.

#include <optional>
#include <string>
#include <vector>

#include "contracts/ICollectionDatabase.h"
#include "contracts/IInventoryManager.h"
#include "core/BaseSingleton.h"
#include "core/DatabaseSystem.h"
#include "core/GameEventChannels.h"
#include "core/Variables.h"
#include "desk/ItemFactory.h"
#include "desk/ItemGroupData.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class InventoryManager : public BaseSingleton<InventoryManager>, public IInventoryManager {
    VK_REFLECTABLE;

public:
    static constexpr const char* ItemListKey = "ItemList";
    // The notes money is laid out in, largest first.
    static constexpr const char* Money100Name = "Money100";
    static constexpr const char* Money10Name = "Money10";
    static constexpr const char* Money1Name = "Money1";

    InventoryManager() = default;
    InventoryManager(const InventoryManager&) = default;

    // Both forms of the named item, added: on the counter with the slide-in (isOnSmallDesk) or ready on the
    // desk. An unknown name throws std::invalid_argument and adds nothing.
    ItemGroupData AddItem(const std::string& itemName, bool isOnSmallDesk,
                          std::optional<Vector2> counterSpot = std::nullopt);
    ItemGroupData AddCollectionItem(const std::string& itemName, bool isOnSmallDesk);
    // A random one of the three collection pieces from that start position.
    ItemGroupData AddCollectionItem(int collectionStartIdx, bool isOnSmallDesk);
    std::string GetRandomCollectionName(int collectionStartIdx) const override;
    // The amount in notes of 100, 10 and 1, largest first; nothing for zero or less.
    std::vector<ItemGroupData> AddMoney(int value, bool isOnSmallDesk);

    // The booth's hand-overs on the counter (bribes), answered by the counter forms; an unknown name is
    // logged and gives none.
    Ref<GameObject> AddItemOnCounter(const std::string& itemName) override;
    Ref<GameObject> AddItemOnCounterAt(const std::string& itemName, Vector2 at) override;
    Ref<GameObject> AddCollectionItemOnCounter(const std::string& itemName) override;
    std::vector<Ref<GameObject>> AddMoneyOnCounter(int value) override;

    std::vector<ItemGroupData> FindAllItemsByName(const std::string& itemName) const;
    std::optional<ItemGroupData> FindBySmallObj(const GameObject* docOnDeskObj) const;

    // The first item whose counter or desk form is `itemObj`; false when there is none.
    bool RemoveItem(const GameObject* itemObj) override;
    bool RemoveItemByName(const std::string& itemName) override;
    std::string ItemNameOf(const GameObject* form) const override;
    // The first `count` items of that name, or as many as lie there.
    void RemoveItems(const std::string& itemName, int count);
    void RemoveAllItemsByName(const std::string& itemName);
    // Takes every item off the desk, at once, except those whose name is in the list.
    void ClearAll(const std::vector<std::string>& exceptItemNames = {});

    // Writes the items that outlive today under tomorrow's day index.
    void Save();
    // Refills the desk from today's record (never on day index 0).
    void Load();

    const std::vector<ItemGroupData>& Items() const { return _currentItemGroupList; }

protected:
    void OnEnable() override;

private:
    Routine IELoadNextFrame();
    // `slideIn`: the counter form slides onto the counter (to a landing place of the drag manager's).
    void AddToInventory(const ItemGroupData& itemGroup, bool isOnSmallDesk, bool slideIn = true);
    void RemoveItemByGroup(size_t index);
    void Raise(std::vector<ItemChangedData> changes);
    // The points; false (logged) when the scene left one out.
    bool HasPoints() const;

    Ref<IntVariable> _currentDayNumber;
    Ref<IntVariable> _storyLineIdx;
    bool _loadOnAwake = true;
    Ref<ItemsChangedGameEvent> _itemsChangedGameEvent;
    Ref<Transform> _smallDeskPoint;
    Ref<Transform> _rightDeskPoint;
    Ref<Transform> _invisiblePoint;
    Ref<ItemFactory> _itemFactory;
    Ref<DatabaseSystem> _databaseSystem;
    Ref<ICollectionDatabase> _collectionDatabase;

    std::vector<ItemGroupData> _currentItemGroupList;
};

}  // namespace vk
