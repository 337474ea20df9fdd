/*
 * Runs the trade panel. Show subscribes to both inventories and makes a card for each tradable
 * slot; a click on a card passes through OnTrade to a confirmation, and from there to
 * SellPlayerItem or PurchaseTraderItem. These check the trading types, let Move transfer the piece
 * and then change the savings. They leave the display alone: the inventory events update the cards
 * and the savings event updates the money text. OnDisable drops the connections and the cards, so
 * each opening needs a new Show.
 */
#include "economy/TradeController.h"

#include <algorithm>
#include <stdexcept>

#include "contracts/IDialogueBox.h"
#include "core/SceneService.h"
#include "economy/PlayerAssetManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {

// A trading type is read from its owner's side: a trade needs a giver that allows selling and a
// receiver that allows purchasing.
bool AllowsSelling(TradingType type) {
    return type == TradingType::OnlySell || type == TradingType::PurchaseAndSell;
}
bool AllowsPurchasing(TradingType type) {
    return type == TradingType::OnlyPurchase || type == TradingType::PurchaseAndSell;
}

}  // namespace

void TradeController::OnEnable() {
    // Connected only while the panel is enabled; OnDisable ends it. Show writes the first amount
    // itself, because the event reports changes only.
    if (PlayerAssetManager* assets = PlayerAssetManager::GetInstance())
        _savingsConnection = assets->SavingMoneyPropertyChangedEvent.Connect(
            [this](PlayerAssetManager*, const PropertyChangedEventArgs<int>& e) { ShowSavings(e.NewValue); });
}

void TradeController::OnDisable() {
    _savingsConnection.Disconnect();
    // Hidden, the panel follows neither inventory: they outlive it.
    _inventoryConnections.clear();
    // Cards that no longer exist are skipped. Clearing the lists lets the next Show start without
    // leftovers, which would otherwise be matched by name in the inventory handlers.
    for (auto* cards : {&_playerItemList, &_traderItemList}) {
        for (const auto& card : *cards)
            if (card) Object::Destroy(&card->gameObject());
        cards->clear();
    }
}

void TradeController::Show(BaseCollectionItemInventory* traderCollectionInventory) {
    const PlayerAssetManager* assets = PlayerAssetManager::GetInstance();
    ShowSavings(assets ? assets->SavingMoney() : 0);
    _traderCollectionInventory.Reset(traderCollectionInventory);
    // Connections of an earlier Show go first; a second Show on an open panel would otherwise
    // handle each inventory change twice.
    _inventoryConnections.clear();
    for (BaseCollectionItemInventory* inventory :
         {_playerCollectionInventory.Get(), traderCollectionInventory}) {
        if (!inventory) continue;
        _inventoryConnections.push_back(inventory->ItemRemovedEvent.Connect(
            [this](BaseCollectionItemInventory* sender, const ItemChangedEventArgs& e) {
                OnItemRemoved(sender, e);
            }));
        _inventoryConnections.push_back(inventory->ItemAddedEvent.Connect(
            [this](BaseCollectionItemInventory* sender, const ItemChangedEventArgs& e) {
                OnItemAdded(sender, e);
            }));
    }
    // A missing inventory is logged but does not stop the opening: the other side still gets its
    // cards and the open event is raised.
    if (!_playerCollectionInventory) Log::Error("[Trade] the trade panel has no player inventory");
    if (!traderCollectionInventory)
        Log::Error("[Trade] the trade panel was opened without a trader inventory");
    // Pairs each inventory with its side, which decides the list, the parent and the price of its
    // cards. Slots without data or with a piece that is not tradable get no card.
    for (auto [inventory, side] : {std::pair{_playerCollectionInventory.Get(), TraderType::Player},
                                   std::pair{traderCollectionInventory, TraderType::Entrant}}) {
        if (!inventory) continue;
        for (const CollectionItemSlot& slot : inventory->GetAllItems())
            if (slot.Data && slot.Data->IsTradable()) AddCard(slot, side);
    }
    // Raised last, so listeners find the cards already in place.
    OnPanelShown();
}

void TradeController::Close() {
    // Deactivated before the event, so listeners of the closing see an inactive panel.
    gameObject().SetActive(false);
    OnPanelClosed();
}

void TradeController::OnPanelClosed() {
    TradePanelClosedEvent.Raise(this);
}

void TradeController::OnPanelShown() {
    TradePanelOpenEvent.Raise(this);
}

// Nothing is traded here: the click only asks, and the trade runs from the answer. Without a
// dialogue box there is no way to confirm, so the click ends with a log entry.
void TradeController::OnTrade(TradableCollectionItemView*, const TradeEventArgs& e) {
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    if (!box) {
        Log::Error("[Trade] no dialogue box to confirm the trade");
        return;
    }
    // Copied because the answer may come after the event arguments are gone. The count in the copy
    // can be out of date by then, but the trade uses only the item's name and prices.
    CollectionItemSlot slot = e.ItemSlot;
    // The question may outlive the panel (closed and destroyed while it is open): the answer then trades
    // nothing.
    auto ifStillOpen = [panel = Ref<TradeController>(this)](auto trade) {
        return [panel, trade] {
            TradeController* self = panel.Get();
            if (self && self->gameObject().activeInHierarchy())
                trade(*self);
            else
                Log::Warning("[Trade] the trade panel closed before the trade was confirmed: nothing traded");
        };
    };
    // The side names the owner of the clicked card: a trader's card leads to a purchase by the
    // player, a player's card to a sale. Another side asks nothing.
    if (e.TraderType == TraderType::Entrant)
        box->ShowAsk(IDialogueBox::Title::PurchaseKey, IDialogueBox::Message::WantToPurchaseItemQuestion,
                     ifStillOpen([slot](TradeController& self) { self.PurchaseTraderItem(slot); }));
    else if (e.TraderType == TraderType::Player)
        box->ShowAsk(IDialogueBox::Title::PurchaseKey, IDialogueBox::Message::WantToSellItemQuestion,
                     ifStillOpen([slot](TradeController& self) { self.SellPlayerItem(slot); }));
}

void TradeController::SellPlayerItem(const CollectionItemSlot& itemSlot) {
    BaseCollectionItemInventory* player = _playerCollectionInventory.Get();
    BaseCollectionItemInventory* trader = _traderCollectionInventory.Get();
    if (!player || !trader || !itemSlot.Data) return;
    // With a player set to PurchaseAndSell, a trader set to OnlyPurchase accepts the piece, while
    // one set to OnlySell leads to the alert.
    if (!AllowsSelling(player->TradingType()) || !AllowsPurchasing(trader->TradingType())) {
        Alert(IDialogueBox::Message::TraderOnlySell);
        return;
    }
    // The money follows the piece: if the move fails, nothing is paid.
    if (!Move(*player, *trader, itemSlot.Data->ItemName())) return;
    if (PlayerAssetManager* assets = PlayerAssetManager::GetInstance())
        assets->ChangeSavingMoney(itemSlot.Data->SellingPrice());
}

void TradeController::PurchaseTraderItem(const CollectionItemSlot& itemSlot) {
    BaseCollectionItemInventory* player = _playerCollectionInventory.Get();
    BaseCollectionItemInventory* trader = _traderCollectionInventory.Get();
    if (!player || !trader || !itemSlot.Data) return;
    if (!AllowsPurchasing(player->TradingType()) || !AllowsSelling(trader->TradingType())) {
        Alert(IDialogueBox::Message::TraderOnlyPurchase);
        return;
    }
    PlayerAssetManager* assets = PlayerAssetManager::GetInstance();
    // Checked before the move, so a refused purchase leaves both inventories as they were. Savings
    // equal to the price are enough: 50 buys a piece for 50 and leaves 0. A missing asset manager
    // is answered like a lack of money.
    if (!assets || assets->SavingMoney() < itemSlot.Data->PurchasePrice()) {
        Alert(IDialogueBox::Message::NotEnoughMoneyToPurchase);
        return;
    }
    if (!Move(*trader, *player, itemSlot.Data->ItemName())) return;
    assets->ChangeSavingMoney(-itemSlot.Data->PurchasePrice());
}

bool TradeController::Move(BaseCollectionItemInventory& from, BaseCollectionItemInventory& to,
                           const std::string& itemName) {
    // Both inventories know the piece, or neither changes: a piece the receiving side's repository lacks
    // would otherwise leave the giving side without it.
    try {
        // The result is not used: the lookup is made for the exception it throws on an unknown
        // name, and must come before the removal.
        to.FindItemByName(itemName);
        from.RemoveItem(itemName);
    } catch (const std::invalid_argument& e) {
        // Only an invalid argument is turned into a failed trade; other exceptions pass on to the
        // caller.
        Log::Error("[Trade] '{}' cannot be traded from {} to {}: {}", itemName, from.path(), to.path(),
                   e.what());
        return false;
    }
    // Reached only after the lookup and the removal have both succeeded.
    to.AddItem(itemName);
    return true;
}

void TradeController::Alert(const char* bodyKey) const {
    if (IDialogueBox* box = FindSceneService<IDialogueBox>())
        box->ShowAlert(IDialogueBox::Title::ErrorKey, bodyKey);
}

// Gives null for a side that is neither player nor trader, so callers test the result before using
// it.
std::vector<Ref<TradableCollectionItemView>>* TradeController::CardsOf(TraderType side) {
    if (side == TraderType::Player) return &_playerItemList;
    if (side == TraderType::Entrant) return &_traderItemList;
    return nullptr;
}

Transform* TradeController::RootOf(TraderType side) const {
    // Unlike CardsOf, this has no null case for an unknown side: whatever is not the player gets
    // the trader's root.
    return side == TraderType::Player ? _rootPlayerInventoryTransform.Get()
                                      : _rootTraderInventoryTransform.Get();
}

// Makes a card under its side's root, renders it with a trade button and records it in that side's
// list. Returns null after logging if the side has no list or the template yields no view.
TradableCollectionItemView* TradeController::AddCard(const CollectionItemSlot& slot, TraderType side) {
    std::vector<Ref<TradableCollectionItemView>>* cards = CardsOf(side);
    GameObject* card = _collectionItemPrefab ? _collectionItemPrefab->Instantiate(RootOf(side)) : nullptr;
    TradableCollectionItemView* view = card ? card->GetComponent<TradableCollectionItemView>() : nullptr;
    if (!cards || !view) {
        Log::Error("[Trade] the card template makes no TradableCollectionItemView");
        return nullptr;
    }
    view->Render(
        slot, side,
        [this](TradableCollectionItemView* sender, const TradeEventArgs& e) { OnTrade(sender, e); }, true);
    cards->emplace_back(view);
    return view;
}

void TradeController::OnItemAdded(BaseCollectionItemInventory*, const ItemChangedEventArgs& e) {
    std::vector<Ref<TradableCollectionItemView>>* cards = CardsOf(e.TraderType);
    if (!cards || !e.ItemSlot.Data) return;
    auto found = std::find_if(cards->begin(), cards->end(), [&](const Ref<TradableCollectionItemView>& c) {
        return c && c->ItemName() == e.ItemSlot.Data->ItemName();
    });
    // A count of 1 means the piece is new to the inventory, so it gets a card. At a count of 3 the
    // existing card is updated, or one is made if none is found.
    if (e.ItemSlot.Count == 1 || found == cards->end())
        AddCard(e.ItemSlot, e.TraderType);
    else
        (*found)->UpdateItemCount(e.ItemSlot.Count);
}

void TradeController::OnItemRemoved(BaseCollectionItemInventory*, const ItemChangedEventArgs& e) {
    std::vector<Ref<TradableCollectionItemView>>* cards = CardsOf(e.TraderType);
    if (!cards || !e.ItemSlot.Data) return;
    auto found = std::find_if(cards->begin(), cards->end(), [&](const Ref<TradableCollectionItemView>& c) {
        return c && c->ItemName() == e.ItemSlot.Data->ItemName();
    });
    if (found == cards->end()) return;
    // The event carries the count that is left: going from 2 to 1 updates the card, going from 1
    // to 0 removes it.
    if (e.ItemSlot.Count > 0) {
        (*found)->UpdateItemCount(e.ItemSlot.Count);
        return;
    }
    // The card is reached through the iterator, so it must be destroyed before the erase
    // invalidates that iterator.
    Object::Destroy(&(*found)->gameObject());
    cards->erase(found);
}

void TradeController::ShowSavings(int money) {
    if (UIText* text = _savingMoneyText.Get()) text->SetText(std::to_string(money));
}

// The trader's inventory is not registered here, because Show supplies it at each opening.
VK_TYPE(TradeController, Component, _playerCollectionInventory, _collectionItemPrefab,
        _rootPlayerInventoryTransform, _rootTraderInventoryTransform, _savingMoneyText);
VK_METHODS(TradeController, Close);

}  // namespace vk
