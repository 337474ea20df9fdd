/*
 * Shows every known collection piece and marks those the player has collected. The first showing
 * after Awake loads the collected names and the piece templates and makes one card per template;
 * later showings reuse all three lists. Card and template belong together by index, so the lists
 * must be filled together and keep their order.
 */
#include "economy/BlackMarketCollectionController.h"

#include <algorithm>

#include "core/IAndroidBackBtnManager.h"
#include "economy/MenuCards.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void BlackMarketCollectionController::Awake() {
    // Clearing the flag together with the lists makes the next Show load everything again.
    _isInitialized = false;
    _cards.clear();
    _achievedCollectionNameList.clear();
    _collectionItemGroupDataList.clear();
}

void BlackMarketCollectionController::Show() {
    if (GameObject* root = _viewRoot.Get()) root->SetActive(true);
    if (!_isInitialized) {
        // Set before loading, so a missing database or factory is logged once and not tried again
        // until the next Awake.
        _isInitialized = true;
        if (_collectionDatabase)
            _achievedCollectionNameList = _collectionDatabase->LoadAllCollections().GetCollectionList();
        else
            Log::Error("[Collections] the collection screen has no collection database");
        // Without a factory there are no templates and so no cards; without a database the cards
        // are still made, but all show as not collected.
        if (_itemFactory)
            _collectionItemGroupDataList = _itemFactory->GetCollectionTemplateList().List;
        else
            Log::Error("[Collections] the collection screen has no item factory");
        _cards = cards::Make<BlackMarketCollectionCard>(_collectionCardPrefab, _collectionParent.Get(),
                                                        _collectionItemGroupDataList.size());
    }
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        const ItemGroupData& entry = _collectionItemGroupDataList[i];
        // An exact comparison of names; a piece listed more than once in the collected names is
        // still ticked just once.
        bool collected = std::find(_achievedCollectionNameList.begin(), _achievedCollectionNameList.end(),
                                   entry.ItemName) != _achievedCollectionNameList.end();
        if (BlackMarketCollectionCard* card = _cards[i].Get())
            card->Render(entry.DisplayNameKey, entry.Sprite, collected);
    }
    IAndroidBackBtnManager::SetState(IAndroidBackBtnManager::SectionState::Collection);
}

void BlackMarketCollectionController::Close() {
    if (GameObject* root = _viewRoot.Get()) root->SetActive(false);
}

void BlackMarketCollectionController::BackBtnClicked() {
    Close();
}

VK_TYPE(BlackMarketCollectionController, Component, _viewRoot, _collectionParent, _collectionCardPrefab,
        _collectionDatabase, _itemFactory);
VK_METHODS(BlackMarketCollectionController, Show, Close, BackBtnClicked);

}  // namespace vk
