#pragma once
// The desk inventory as the booth's visit reaches it (bribes on the counter, items taken back). The desk's
// InventoryManager implements it. Items are answered by their counter form.

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

class IInventoryManager {
public:
    virtual ~IInventoryManager() = default;

    // Both forms of the named item (a story item, or a collection item), put on the counter; the counter
    // form, or empty when the name is unknown.
    virtual Ref<GameObject> AddItemOnCounter(const std::string& itemName) = 0;
    // The same, its counter form laid at that world x and y (without the slide onto the counter, which lands
    // where the papers land).
    virtual Ref<GameObject> AddItemOnCounterAt(const std::string& itemName, Vector2 at) = 0;
    virtual Ref<GameObject> AddCollectionItemOnCounter(const std::string& itemName) = 0;
    // The money as notes on the counter: the counter form of each note.
    virtual std::vector<Ref<GameObject>> AddMoneyOnCounter(int value) = 0;
    // Both forms of the item whose counter or desk form this is leave the desk; false when none.
    virtual bool RemoveItem(const GameObject* itemObj) = 0;
    // Both forms of the first item of that name leave the desk; false when none lies there.
    virtual bool RemoveItemByName(const std::string& itemName) = 0;
    // The item name a form of a desk item carries; empty for anything else.
    virtual std::string ItemNameOf(const GameObject* form) const = 0;
    // One of the three collection items from that position of the collection list, each equally likely.
    virtual std::string GetRandomCollectionName(int collectionStartIdx) const = 0;
};

}  // namespace vk
