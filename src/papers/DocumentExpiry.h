#pragma once
// The expiry rule the passport, entry permit, work pass and identity supplement generators share.

#include "core/Date.h"
#include "papers/DiscrepancyType.h"

namespace vk {

class Entrant;

struct DocumentExpiry {
    DiscrepancyType ExpiredKind{};  // the entrant's discrepancy that expires this paper
    bool HasSpecificDate = false;   // the entrant's switch for this paper
    Date SpecificDate;              // the entrant's date for this paper
    int Years = 0;                  // a random expiry lies before 1 January of the current year + Years

    // The expiry of a new paper, also stored in the generator's working value: unchanged when the paper is to
    // be planted as expired (its maker replaces it), the entrant's date when both his switches are on,
    // otherwise a random date from today to 1 January Years on.
    // A set expiry that is not a real day from today on would expire a paper without its discrepancy: it
    // is logged and a random expiry is drawn instead.
    Date WorkOut(Date& workingValue, const Entrant& entrant, Date currentDate) const;
    static bool IsUsableSpecificDate(Date date, Date currentDate);
};

}  // namespace vk
