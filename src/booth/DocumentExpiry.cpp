/*
 * Works out a paper's expiry date into the caller's working value and also returns it.
 */
#include "booth/DocumentExpiry.h"

#include "booth/Entrant.h"

namespace vk {

Date DocumentExpiry::WorkOut(Date& workingValue, const Entrant& entrant, Date currentDate) const {
    // For the expired kind the value already in workingValue stands, so the caller must have set
    // it before.
    if (entrant.DiscrepancyType == ExpiredKind) return workingValue;
    if (entrant.HasAnySpecificExpirationDates && HasSpecificDate)
        workingValue = SpecificDate;
    else
        workingValue = Date::GetRandomDate(currentDate, Date(currentDate.Year + Years, 1, 1));
    // With the current year 2000 and Years 3, the random date is drawn between today and 1 January
    // 2003.
    return workingValue;
}

}  // namespace vk
