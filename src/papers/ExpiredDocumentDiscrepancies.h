#pragma once
// Makers of an expired paper: each replaces one paper's expiry (the ticket's valid day) with a past date, or
// with the entrant's own discrepancy date when he has no random one. A random expired date always lies
// strictly before the current date.

#include "core/Date.h"
#include "papers/EntryPermit.h"
#include "papers/EntryTicket.h"
#include "papers/IdentitySupplement.h"
#include "papers/Passport.h"
#include "papers/VaccineCard.h"
#include "papers/WorkPass.h"

namespace vk {

class Entrant;

// 1 January to 10 December of the previous year.
class ExpiredPassportDiscrepancy {
public:
    void Change(Passport& paper, Date currentDate, const Entrant& entrant);
};

class ExpiredEntryPermitDiscrepancy {
public:
    void Change(EntryPermit& paper, Date currentDate, const Entrant& entrant);
};

// The 28th of the previous month to the 2nd of this month, and never today or later.
class ExpiredEntryTicketDiscrepancy {
public:
    void Change(EntryTicket& paper, Date currentDate, const Entrant& entrant);
};

class ExpiredIdentitySupplementDiscrepancy {
public:
    void Change(IdentitySupplement& paper, Date currentDate, const Entrant& entrant);
};

class ExpiredWorkPassDiscrepancy {
public:
    void Change(WorkPass& paper, Date currentDate, const Entrant& entrant);
};

// The same day of the previous month (its last day when it is shorter) to yesterday.
class ExpiredVaccineCardDiscrepancy {
public:
    void Change(VaccineCard& paper, Date currentDate, const Entrant& entrant);
};

}  // namespace vk
