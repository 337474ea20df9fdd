#pragma once
// The apartment classes of a mode: the largest class id is the first apartment, smaller ids are better ones.
// Each class has its price, the refund when the player moves back to the first one, the first day on which
// a move into it is offered, and its rent and heating cost from given days on.

#include <string>
#include <vector>

#include "core/IntRange.h"
#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace vk {

struct ApartmentCost {
    int Day = 0;  // first day index the row applies to
    int Rent = 0;
    int HeatCost = 0;
};

struct ApartmentData {
    int ClassId = 0;
    std::string Name;
    std::string Description;
    Ref<vk::Sprite> Sprite;
    int Price = 0;
    int RefundValue = 0;
    int SuggestionDay = 0;
    std::vector<::vk::ApartmentCost> ApartmentCost;
};

class ApartmentCollection : public Asset {
public:
    // The first apartment of that class, or null.
    const ApartmentData* GetApartmentByClassId(int classId) const;
    int GetBestClassId() const;
    int GetInitialClassId() const;
    // A move into the next better class (classId - 1) is offered from its suggestion day when the money
    // pays its price.
    bool CanSuggestNewApartment(int classId, int day, int money) const;
    // The return to the first apartment is offered, away from it, at totals within the range (both ends).
    bool CanBackToFirstApartment(int classId, int totalMoney) const;
    // The last row, by day, that has begun on the day. A class without rows, or whose rows all start after
    // the day, is a data error: it is logged and the earliest row (or a free one) stands in.
    ApartmentCost GetApartmentCost(int classId, int day) const;

    IntRange _incomeRangeToSuggestBackToFirstApartment;
    std::vector<ApartmentData> _list;
};

}  // namespace vk
