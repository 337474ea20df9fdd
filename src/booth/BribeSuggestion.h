#pragma once
// One entrant's bribe: up to three offers (item, money) for three moments of his visit — with the papers,
// after a correctly declared discrepancy, when he tries again after a denial. Each is made at most once; the
// whole bribe is taken back once (a denial or an arrest), and only what was booked is taken off today's
// bribes.

#include <string>
#include <vector>

#include "core/MainStoryName.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

class PassportVerificationData;

class BribeSuggestion {
public:
    BribeSuggestion(std::string firstSuggestedItemName, int firstSuggestionValue,
                    std::string afterDiscrepancySuggestedItemName, int afterDiscrepancySuggestionValue,
                    std::string afterDeniedSuggestedItemName, int afterDeniedSuggestionValue,
                    PassportVerificationData* verificationData, MainStoryName mainStoryName);

    void SuggestFirst();
    void SuggestAfterDiscrepancy();
    void SuggestAfterDenied();
    // Puts the item (a story item, else a collection item) and the money on the counter; money is booked as
    // today's bribes in full.
    void Suggest(const std::string& suggestedItemName, int suggestionValue);
    // The entrant takes the bribe back: its things leave the desk and the booked money is taken off. Once.
    void RemoveSuggestion();

    bool IsSuggestionGivenBack = false;
    bool IsSuggestedFirst = false;
    bool IsSuggestedAfterDiscrepancy = false;
    bool IsIsSuggestedAfterDenied = false;

    const std::vector<Ref<GameObject>>& SuggestedItems() const { return _suggestedItems; }
    int BookedMoney() const { return _bookedMoney; }

private:
    std::vector<Ref<GameObject>> _suggestedItems;  // counter forms of everything put, in order
    MainStoryName _mainStoryName;
    std::string _firstSuggestedItemName;
    int _firstSuggestionValue;
    std::string _afterDiscrepancySuggestedItemName;
    int _afterDiscrepancySuggestionValue;
    std::string _afterDeniedSuggestedItemName;
    int _afterDeniedSuggestionValue;
    PassportVerificationData* _verificationData;  // kept for the record; the bribe does not read it
    int _bookedMoney = 0;                         // what Suggest really added to today's bribes
};

}  // namespace vk
