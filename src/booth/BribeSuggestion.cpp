/*
 * Makes an entrant's bribe offers and takes them back. There are three occasions, each used at
 * most once, and all go through Suggest, which lays an item and money on the counter, books the
 * money and remembers both. RemoveSuggestion undoes everything remembered and closes the bribe, so
 * later offers put nothing down.
 */
#include "booth/BribeSuggestion.h"

#include <algorithm>

#include "contracts/IInventoryManager.h"
#include "contracts/IPlayerAssetManager.h"
#include "core/SceneService.h"
#include "core/StringListContainer.h"
#include "engine/base/Log.h"

namespace vk {

// Only stores the three offers. An empty item name means no item on that occasion, and a value of
// zero or less means no money.
BribeSuggestion::BribeSuggestion(std::string firstSuggestedItemName, int firstSuggestionValue,
                                 std::string afterDiscrepancySuggestedItemName,
                                 int afterDiscrepancySuggestionValue,
                                 std::string afterDeniedSuggestedItemName, int afterDeniedSuggestionValue,
                                 PassportVerificationData* verificationData, MainStoryName mainStoryName)
    : _mainStoryName(mainStoryName),
      _firstSuggestedItemName(std::move(firstSuggestedItemName)),
      _firstSuggestionValue(firstSuggestionValue),
      _afterDiscrepancySuggestedItemName(std::move(afterDiscrepancySuggestedItemName)),
      _afterDiscrepancySuggestionValue(afterDiscrepancySuggestionValue),
      _afterDeniedSuggestedItemName(std::move(afterDeniedSuggestedItemName)),
      _afterDeniedSuggestionValue(afterDeniedSuggestionValue),
      _verificationData(verificationData) {}

void BribeSuggestion::SuggestFirst() {
    if (IsSuggestedFirst) return;
    Suggest(_firstSuggestedItemName, _firstSuggestionValue);
    IsSuggestedFirst = true;
}

void BribeSuggestion::SuggestAfterDiscrepancy() {
    if (IsSuggestedAfterDiscrepancy) return;
    Suggest(_afterDiscrepancySuggestedItemName, _afterDiscrepancySuggestionValue);
    IsSuggestedAfterDiscrepancy = true;
}

void BribeSuggestion::SuggestAfterDenied() {
    if (IsIsSuggestedAfterDenied) return;
    Suggest(_afterDeniedSuggestedItemName, _afterDeniedSuggestionValue);
    IsIsSuggestedAfterDenied = true;
}

void BribeSuggestion::Suggest(const std::string& suggestedItemName, int suggestionValue) {
    // After a take-back nothing more is offered, though the calling method still marks its
    // occasion as used.
    if (IsSuggestionGivenBack) return;
    IInventoryManager* inventory = FindSceneService<IInventoryManager>();
    if (!suggestedItemName.empty()) {
        const StringListContainer* names = StringListContainer::GetInstance();
        const auto holds = [&](const std::vector<std::string>& list) {
            return std::find(list.begin(), list.end(), suggestedItemName) != list.end();
        };
        Ref<GameObject> item;
        // Story items are looked up before collection items, so a name in both lists counts as a
        // story item. An unknown name is logged and the money part still follows.
        if (names && holds(names->GetAllItemUniqueNames(_mainStoryName))) {
            if (inventory) item = inventory->AddItemOnCounter(suggestedItemName);
        } else if (names && holds(names->GetAllCollectionUniqueNames())) {
            if (inventory) item = inventory->AddCollectionItemOnCounter(suggestedItemName);
        } else {
            Log::Error("suggested item name does not find in data base");
        }
        if (item) _suggestedItems.push_back(item);
    }
    if (suggestionValue > 0) {
        if (inventory)
            for (const Ref<GameObject>& note : inventory->AddMoneyOnCounter(suggestionValue))
                _suggestedItems.push_back(note);
        // Booked apart from the notes on the counter, and added to _bookedMoney only when the
        // assets took it. Offers of 50 and then 30 leave 80 booked, and a take-back subtracts 80
        // in one go.
        if (auto* assets = FindSceneService<IPlayerAssetManager>()) {
            assets->ChangeBribesMoney(suggestionValue);
            _bookedMoney += suggestionValue;
        }
    }
}

void BribeSuggestion::RemoveSuggestion() {
    // A second take-back (an arrest after a denial) finds nothing left to take: the money was already
    // taken off once.
    if (IsSuggestionGivenBack) return;
    // An item that no longer exists yields null and is skipped.
    if (IInventoryManager* inventory = FindSceneService<IInventoryManager>())
        for (const Ref<GameObject>& item : _suggestedItems)
            if (GameObject* go = item.Get()) inventory->RemoveItem(go);
    _suggestedItems.clear();
    // Only what was booked comes off: an offer's value was never added when it was empty or negative, or
    // made after a take-back.
    if (_bookedMoney != 0)
        if (auto* assets = FindSceneService<IPlayerAssetManager>()) assets->ChangeBribesMoney(-_bookedMoney);
    // Cleared together with the item list, and the flag then blocks both a second take-back and
    // new offers.
    _bookedMoney = 0;
    IsSuggestionGivenBack = true;
}

}  // namespace vk
