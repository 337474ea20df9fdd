/*
 * Answers questions about the apartment classes from the designer's list: which is best, which
 * comes first, whether a move is offered and what a class costs on a day. Every answer is computed
 * from the list at each call and nothing is cached, so the order of calls does not matter.
 */
#include "economy/ApartmentCollection.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// The pointer leads into `_list` and holds only as long as that list is not changed. Of entries
// with the same class id the first stored wins.
const ApartmentData* ApartmentCollection::GetApartmentByClassId(int classId) const {
    for (const ApartmentData& a : _list)
        if (a.ClassId == classId) return &a;
    return nullptr;
}

namespace {

// The smallest and largest class ids; both 0 for an empty list.
std::pair<int, int> ClassIdRange(const std::vector<ApartmentData>& list) {
    if (list.empty()) return {0, 0};
    // The list need not be sorted: ids 2, 3, 1 give {1, 3}, so class 1 is the best and class 3 the
    // first apartment.
    auto [best, first] = std::minmax_element(
        list.begin(), list.end(),
        [](const ApartmentData& a, const ApartmentData& b) { return a.ClassId < b.ClassId; });
    return {best->ClassId, first->ClassId};
}

}  // namespace

int ApartmentCollection::GetBestClassId() const {
    return ClassIdRange(_list).first;
}

int ApartmentCollection::GetInitialClassId() const {
    return ClassIdRange(_list).second;
}

bool ApartmentCollection::CanSuggestNewApartment(int classId, int day, int money) const {
    if (classId == GetBestClassId()) return false;
    const ApartmentData* better = GetApartmentByClassId(classId - 1);
    // From class 3 only class 2 is looked at, even if the money would pay for class 1. A gap in
    // the ids gives null here and so no offer.
    return better && day >= better->SuggestionDay && money >= better->Price;
}

bool ApartmentCollection::CanBackToFirstApartment(int classId, int totalMoney) const {
    const IntRange& range = _incomeRangeToSuggestBackToFirstApartment;
    return range.Min <= totalMoney && totalMoney <= range.Max && classId < GetInitialClassId();
}

ApartmentCost ApartmentCollection::GetApartmentCost(int classId, int day) const {
    const ApartmentData* apartment = GetApartmentByClassId(classId);
    if (!apartment || apartment->ApartmentCost.empty()) {
        Log::Error("Apartment cost data is invalid: {} has no cost rows for class {}", path(), classId);
        return ApartmentCost{day, 0, 0};
    }
    // The designer's rows are read, never reordered: of the rows begun by the day the latest wins, and of
    // rows with the same day the one stored last.
    const ApartmentCost* found = nullptr;
    const ApartmentCost* earliest = &apartment->ApartmentCost.front();
    for (const ApartmentCost& row : apartment->ApartmentCost) {
        if (row.Day < earliest->Day) earliest = &row;
        // With rows for days 0, 10 and 5, day 7 first takes row 0, passes over row 10 as not yet
        // begun, then takes row 5. The `>=` lets the later stored of two rows with the same day
        // win.
        if (row.Day <= day && (!found || row.Day >= found->Day)) found = &row;
    }
    if (!found) {
        Log::Error(
            "Apartment cost data is invalid: class {} of {} has no row for day {} (the first starts on "
            "day {})",
            classId, path(), day, earliest->Day);
        return *earliest;
    }
    return *found;
}

VK_TYPE(ApartmentCost, ApartmentCost, Day, Rent, HeatCost);
VK_TYPE(ApartmentData, ApartmentData, ClassId, Name, Description, Sprite, Price, RefundValue, SuggestionDay,
        ApartmentCost);
VK_TYPE(ApartmentCollection, Asset, _incomeRangeToSuggestBackToFirstApartment, _list);

}  // namespace vk
