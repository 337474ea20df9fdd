// Registrations of the paper records, so the save codec can write and read a paper set by type name.

#include "booth/DiplomaticAuthorization.h"
#include "booth/EntryPermit.h"
#include "booth/EntryTicket.h"
#include "booth/FakePassport.h"
#include "booth/IDCard.h"
#include "booth/IdentitySupplement.h"
#include "booth/Passport.h"
#include "booth/ShipEntryPermit.h"
#include "booth/ShippingBill.h"
#include "booth/SoldierTempVisa.h"
#include "booth/VaccineCard.h"
#include "booth/VesselSafety.h"
#include "booth/WorkPass.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// The second name is the base record, and the root names itself. A new kind of paper needs its own
// entry in this list, or a saved set holding it cannot be matched to a type by name.
VK_REGISTER_TYPE(Document, Document);
VK_REGISTER_TYPE(Passport, Document);
VK_REGISTER_TYPE(IDCard, Document);
VK_REGISTER_TYPE(EntryTicket, Document);
VK_REGISTER_TYPE(EntryPermit, Document);
VK_REGISTER_TYPE(WorkPass, Document);
VK_REGISTER_TYPE(DiplomaticAuthorization, Document);
VK_REGISTER_TYPE(IdentitySupplement, Document);
// The common base of the two records below, which replace a whole paper set; they name it as their
// base instead of Document.
VK_REGISTER_TYPE(SubstitutePassport, Document);
VK_REGISTER_TYPE(FakePassport, SubstitutePassport);
VK_REGISTER_TYPE(SoldierTempVisa, SubstitutePassport);
VK_REGISTER_TYPE(VaccineCard, Document);
VK_REGISTER_TYPE(ShippingBill, Document);
VK_REGISTER_TYPE(ShipEntryPermit, Document);
VK_REGISTER_TYPE(VesselSafety, Document);

}  // namespace vk
