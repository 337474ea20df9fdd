/*
 * Settles a new paper's expiry in WorkOut, which asks IsUsableSpecificDate about a set date before
 * preferring it to a random draw.
 */
#include "papers/DocumentExpiry.h"

#include "engine/base/Log.h"
#include "papers/Entrant.h"

namespace vk {

Date DocumentExpiry::WorkOut(Date& workingValue, const Entrant& entrant, Date currentDate) const {
    if (entrant.DiscrepancyType == ExpiredKind) return workingValue;
    // The date is tested last, so the warning is logged only for an entrant whose two switches are
    // both on. Today itself passes.
    if (entrant.HasAnySpecificExpirationDates && HasSpecificDate &&
        IsUsableSpecificDate(SpecificDate, currentDate))
        workingValue = SpecificDate;
    else
        workingValue = Date::GetRandomDate(currentDate, Date(currentDate.Year + Years, 1, 1));
    return workingValue;
}

bool DocumentExpiry::IsUsableSpecificDate(Date date, Date currentDate) {
    if (date.IsValid() && date >= currentDate) return true;
    Log::Warning(
        "A paper's set expiry {}-{}-{} is not a day from {}-{}-{} on, which would expire a paper "
        "without its discrepancy; a random expiry is used",
        date.Year, date.Month, date.Day, currentDate.Year, currentDate.Month, currentDate.Day);
    return false;
}

}  // namespace vk
