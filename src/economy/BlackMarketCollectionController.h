#pragma once
// The main menu's collection screen: a card for every collection piece the item factory knows, in its
// order, ticked and in colour for the pieces the player has collected. The collected list is read once per
// loading of the menu, at the first showing; the cards are made then and rendered again at every showing.
// The list holds the desk pieces' item names, so a card is ticked by its entry's `ItemName`.

#include <string>
#include <vector>

#include "contracts/IBackOperation.h"
#include "desk/ItemFactory.h"
#include "economy/BlackMarketCollectionCard.h"
#include "economy/CollectionDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"

namespace vk {

class BlackMarketCollectionController : public Component, public IBackOperation {
public:
    BlackMarketCollectionController() = default;
    BlackMarketCollectionController(const BlackMarketCollectionController&) = default;

    void Show();
    void Close();
    void BackBtnClicked() override;
    SectionState BackKeyState() const override { return SectionState::Collection; }

    const std::vector<Ref<BlackMarketCollectionCard>>& Cards() const { return _cards; }

    Ref<GameObject> _viewRoot;
    Ref<Transform> _collectionParent;
    Ref<Prefab> _collectionCardPrefab;
    Ref<CollectionDatabase> _collectionDatabase;
    Ref<ItemFactory> _itemFactory;

protected:
    void Awake() override;

private:
    RunTime<std::vector<Ref<BlackMarketCollectionCard>>> _cards;
    RunTime<std::vector<std::string>> _achievedCollectionNameList;
    RunTime<std::vector<ItemGroupData>> _collectionItemGroupDataList;
    RunTime<bool> _isInitialized;
};

}  // namespace vk
