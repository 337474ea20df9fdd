// Registrations of the paper records with every field, so the save codec writes and reads a paper set (the
// desk's carry-over, story files) by type name.

#include "engine/reflect/TypeRegistry.h"
#include "papers/DiplomaticAuthorization.h"
#include "papers/DocumentTemplatesContainer.h"
#include "papers/EntryPermit.h"
#include "papers/EntryTicket.h"
#include "papers/FakePassport.h"
#include "papers/IDCard.h"
#include "papers/IdentitySupplement.h"
#include "papers/Passport.h"
#include "papers/ShipEntryPermit.h"
#include "papers/ShippingBill.h"
#include "papers/SoldierTempVisa.h"
#include "papers/VaccineCard.h"
#include "papers/VesselSafety.h"
#include "papers/WorkPass.h"

namespace vk {

// The second argument names the base type, and a type that starts a hierarchy names itself, as
// here. Type and GivenLater are listed at this level, so the papers below do not repeat them.
VK_TYPE(Document, Document, Type, GivenLater);
VK_TYPE(Passport, Document, Name, Sex, StateName, CountryName, BirthDate, Age, ExpirationDate, Code,
        IsCustomEntrant, DiscrepancyType, AppearanceGroup, AppearanceId, YSFaceInfo);
VK_TYPE(IDCard, Document, Name, BirthDate, Height, Weight, IsCustomEntrant, DiscrepancyType, AppearanceGroup,
        AppearanceId, YSFaceInfo);
VK_TYPE(EntryTicket, Document, ValidOnDate);
VK_TYPE(EntryPermit, Document, Name, Code, Purpose, DurationInDays, TraveledCountries, ExpirationDate);
VK_TYPE(WorkPass, Document, Name, Field, ExpirationDate);
VK_TYPE(DiplomaticAuthorization, Document, Name, Code, CountryNameList);
VK_TYPE(IdentitySupplement, Document, Height, Weight, Description, ExpirationDate);
// Serves as the base of the two passports below. Unlike Passport, it lists no Age, DiscrepancyType
// or YSFaceInfo.
VK_TYPE(SubstitutePassport, Document, Name, Sex, StateName, CountryName, BirthDate, ExpirationDate, Code,
        IsCustomEntrant, AppearanceGroup, AppearanceId);
// This type and the next list no fields of their own, so in a paper set the type name is what
// tells them apart. A field added to either must be listed here through VK_TYPE, or the codec will
// not know of it.
VK_TYPE_NO_FIELDS(FakePassport, SubstitutePassport);
VK_TYPE_NO_FIELDS(SoldierTempVisa, SubstitutePassport);
VK_TYPE(VaccineCard, Document, Name, Code, VaccineType, ExpirationDate);
VK_TYPE(ShippingBill, Document, ShipCode, ShipCountrySource, ShipCountryDestination, ShipCargoes,
        ApproveSideEffects, RejectSideEffects);
VK_TYPE(ShipEntryPermit, Document, CountryName, ShipCode);
VK_TYPE(VesselSafety, Document, ShipCode, CountryName);

// Not a paper but an entry that ties a country name to two template objects, hence its own root
// instead of Document.
VK_TYPE(FakePassportTemplateObj, FakePassportTemplateObj, CountryName, OnDeskTemplateObj,
        InCheckingTemplateObj);
VK_TYPE(DocumentTemplatesContainer, DocumentTemplatesContainer, SoldierTempVisa, FakePassportTemplate,
        PassportTemplateList, DocumentTemplateList, TempPassportTemplate, SmallTempPassportTemplate);

}  // namespace vk
