#include "papers/ExpiredDocumentDiscrepancies.h"

#include <algorithm>
#include <stdexcept>

#include "core/IAnalyticsManager.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "papers/Entrant.h"

namespace vk {
namespace {

struct Window {
    Date From;
    Date To;
};

// Day `day` of the month before `current`'s month, held to that month's length; January looks back into
// December of the year before.
Date PreviousMonthDay(Date current, int day) {
    const int year = current.Month == 1 ? current.Year - 1 : current.Year;
    const int month = current.Month == 1 ? 12 : current.Month - 1;
    return Date(year, month, std::min(day, Date::DaysInMonth(year, month)));
}

Window LastYear(Date current) {
    return {Date(current.Year - 1, 1, 1), Date(current.Year - 1, 12, 10)};
}

// Around the turn of the month. On the 1st and 2nd the 2nd of this month is not in the past, so the window
// ends yesterday instead.
Window MonthTurn(Date current) {
    const Date yesterday = Date::AddDay(current, -1);
    return {PreviousMonthDay(current, 28), std::min(Date(current.Year, current.Month, 2), yesterday)};
}

Window LastMonth(Date current) {
    return {PreviousMonthDay(current, current.Day), Date::AddDay(current, -1)};
}

// The designer's date when it is a real day before today; otherwise (a date left unset, or one that falls
// on or after today) the paper would not read as expired, so it gets a random date of its window.
Date ExpiredDate(const Window& window, const Entrant& entrant, Date currentDate) {
    if (!entrant.HasRandomDiscrepancyExpirationDatess) {
        const Date set = entrant.DiscrepancyExpirationDate;
        if (set.IsValid() && set < currentDate) return set;
        Log::Warning(
            "The designer's expiry {}-{}-{} of an expired paper is not before {}-{}-{}; a random past "
            "date is used",
            set.Year, set.Month, set.Day, currentDate.Year, currentDate.Month, currentDate.Day);
    }
    return Date::GetRandomDate(window.From, window.To);
}

}  // namespace

void ExpiredPassportDiscrepancy::Change(Passport& paper, Date currentDate, const Entrant& entrant) {
    paper.ExpirationDate = ExpiredDate(LastYear(currentDate), entrant, currentDate);
}

void ExpiredEntryPermitDiscrepancy::Change(EntryPermit& paper, Date currentDate, const Entrant& entrant) {
    paper.ExpirationDate = ExpiredDate(LastYear(currentDate), entrant, currentDate);
}

void ExpiredEntryTicketDiscrepancy::Change(EntryTicket& paper, Date currentDate, const Entrant& entrant) {
    paper.ValidOnDate = ExpiredDate(MonthTurn(currentDate), entrant, currentDate);
}

void ExpiredIdentitySupplementDiscrepancy::Change(IdentitySupplement& paper, Date currentDate,
                                                  const Entrant& entrant) {
    paper.ExpirationDate = ExpiredDate(MonthTurn(currentDate), entrant, currentDate);
}

void ExpiredWorkPassDiscrepancy::Change(WorkPass& paper, Date currentDate, const Entrant& entrant) {
    paper.ExpirationDate = ExpiredDate(MonthTurn(currentDate), entrant, currentDate);
}

void ExpiredVaccineCardDiscrepancy::Change(VaccineCard& paper, Date currentDate, const Entrant& entrant) {
    // The card was made with the empty date; it must never keep it, so a failing window falls back to
    // yesterday.
    try {
        paper.ExpirationDate = ExpiredDate(LastMonth(currentDate), entrant, currentDate);
    } catch (const std::exception& e) {
        Log::Error("The expired vaccine card could not be dated: {}", e.what());
        if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
            analytics->DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity::Critical, e.what());
        try {
            paper.ExpirationDate = Date::AddDay(currentDate, -1);
        } catch (const std::exception&) {
            paper.ExpirationDate = Date(currentDate.Year - 1, 1, 1);
        }
    }
}

}  // namespace vk
