#pragma once
// The player's own collection pieces as a read-only list: a card for every piece he holds, tradable or not,
// without trade buttons, made each time the list is shown and cleared when it is hidden. The menu's
// collection screen shows it under the black market's cards.

#include <vector>

#include "economy/BaseCollectionItemInventory.h"
#include "economy/TradableCollectionItemView.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"

namespace vk {

class PlayerTradableCollectionItemsController : public Component {
public:
    void Show();
    const std::vector<Ref<TradableCollectionItemView>>& Cards() const { return _playerItemList; }

    Ref<BaseCollectionItemInventory> _playerCollectionInventory;
    Ref<Transform> _rootInventoryTransform;
    Ref<Prefab> _collectionItemPrefab;
    // Outside a day (the menu's collection screen): the pieces as the latest saved casual day holds them,
    // read each time the list is shown; otherwise the inventory's live slots.
    bool _fromLastCasualDay = false;
    // Shown while the list has no card (optional).
    Ref<GameObject> _emptyNote;

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override;

private:
    void Clear();

    RunTime<std::vector<Ref<TradableCollectionItemView>>> _playerItemList;
};

}  // namespace vk
