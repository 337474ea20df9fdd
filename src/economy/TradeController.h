#pragma once
// The trade panel: the player's tradable pieces and the trader's side by side, each card with a trade button
// that asks for confirmation, then sells the player's piece to the trader or buys the trader's, moving one
// unit between the two inventories and the price into or out of the player's savings. The panel follows both
// inventories' item events while it is shown; closing it hides it, lets go of both inventories and the
// savings, clears its cards and tells its listeners.

#include <vector>

#include "economy/BaseCollectionItemInventory.h"
#include "economy/TradableCollectionItemView.h"
#include "engine/assets/Prefab.h"
#include "engine/base/Signal.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/ui/UIText.h"

namespace vk {

class TradeController : public Component {
public:
    using PanelEvent = Signal<TradeController*>;

    void Show(BaseCollectionItemInventory* traderCollectionInventory);
    // The panel's close button: hides the panel, then tells the listeners.
    void Close();
    void OnTrade(TradableCollectionItemView* sender, const TradeEventArgs& e);
    // One unit from the player to the trader, paid at its selling price.
    void SellPlayerItem(const CollectionItemSlot& itemSlot);
    // One unit from the trader to the player, paid at its purchase price out of the savings.
    void PurchaseTraderItem(const CollectionItemSlot& itemSlot);

    const std::vector<Ref<TradableCollectionItemView>>& PlayerCards() const { return _playerItemList; }
    const std::vector<Ref<TradableCollectionItemView>>& TraderCards() const { return _traderItemList; }

    RunTime<PanelEvent> TradePanelOpenEvent;
    RunTime<PanelEvent> TradePanelClosedEvent;

    Ref<BaseCollectionItemInventory> _playerCollectionInventory;
    Ref<Prefab> _collectionItemPrefab;
    Ref<Transform> _rootPlayerInventoryTransform;
    Ref<Transform> _rootTraderInventoryTransform;
    Ref<UIText> _savingMoneyText;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPanelClosed();
    virtual void OnPanelShown();

private:
    void OnItemAdded(BaseCollectionItemInventory* sender, const ItemChangedEventArgs& e);
    void OnItemRemoved(BaseCollectionItemInventory* sender, const ItemChangedEventArgs& e);
    // The cards and root of one side; null for a side that is neither.
    std::vector<Ref<TradableCollectionItemView>>* CardsOf(TraderType side);
    Transform* RootOf(TraderType side) const;
    TradableCollectionItemView* AddCard(const CollectionItemSlot& slot, TraderType side);
    void ShowSavings(int money);
    // Moves one unit between the inventories; false (logged) when an inventory refused the piece.
    bool Move(BaseCollectionItemInventory& from, BaseCollectionItemInventory& to,
              const std::string& itemName);
    void Alert(const char* bodyKey) const;

    RunTime<Ref<BaseCollectionItemInventory>> _traderCollectionInventory;
    RunTime<std::vector<Ref<TradableCollectionItemView>>> _playerItemList;
    RunTime<std::vector<Ref<TradableCollectionItemView>>> _traderItemList;
    RunTime<std::vector<Connection>> _inventoryConnections;
    RunTime<Connection> _savingsConnection;
};

}  // namespace vk
