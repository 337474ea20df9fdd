/*
 * Rebuilds the list of cards from the inventory's slots on every showing and tears it down on
 * disable. The references kept in the card list are what the teardown works from, so a card that
 * never reaches that list is not removed by it. Rendering passes the player as trader.
 */
#include "economy/PlayerTradableCollectionItemsController.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void PlayerTradableCollectionItemsController::Show() {
    // Show can run again while cards are up, so the old ones go first; otherwise each piece would
    // appear twice.
    Clear();
    if (!_playerCollectionInventory) {
        Log::Error("[Collections] the player's list has no inventory");
        return;
    }
    // Must come before the loop, which reads the slots this call loads.
    if (_fromLastCasualDay) _playerCollectionInventory->LoadLastCasualDay();
    for (const CollectionItemSlot& slot : _playerCollectionInventory->GetAllItems()) {
        GameObject* card = _collectionItemPrefab
                               ? _collectionItemPrefab->Instantiate(_rootInventoryTransform.Get())
                               : nullptr;
        TradableCollectionItemView* view = card ? card->GetComponent<TradableCollectionItemView>() : nullptr;
        if (!view) {
            Log::Error("[Collections] the card template makes no TradableCollectionItemView");
            return;
        }
        view->Render(slot, TraderType::Player, {}, false);
        _playerItemList.emplace_back(view);
    }
    if (GameObject* note = _emptyNote.Get()) note->SetActive(_playerItemList.empty());
}

void PlayerTradableCollectionItemsController::OnDisable() {
    Clear();
}

void PlayerTradableCollectionItemsController::Clear() {
    // Destroys the whole card object, not just its view component.
    for (const auto& card : _playerItemList)
        if (card) Object::Destroy(&card->gameObject());
    _playerItemList.clear();
}

VK_TYPE(PlayerTradableCollectionItemsController, Component, _playerCollectionInventory,
        _rootInventoryTransform, _collectionItemPrefab, _fromLastCasualDay, _emptyNote);
VK_METHODS(PlayerTradableCollectionItemsController, Show);

}  // namespace vk
