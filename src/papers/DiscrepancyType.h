#pragma once
// The one problem planted in an entrant's papers, and the one minor inconsistency he may carry beside it.

#include <array>

namespace vk {

// There is no 8 and no 14: old day scripts store these numbers.
enum class DiscrepancyType : int {
    None = 0,
    NoDocument = 1,
    NoPassport = 2,
    NoIdCard = 3,
    NoEntryTicket = 4,
    NoEntryPermit = 5,
    NoIdentitySupplement = 6,
    NoWorkPass = 7,
    ExpiredPassport = 9,
    PassportPicture = 10,
    ExpiredEntryPermit = 11,
    Code = 12,
    IdCardPicture = 13,
    NameAndFingerprint = 15,
    Sex = 16,
    Height = 17,
    WeightAndXRay = 18,
    ExpiredEntryTicket = 19,
    ExpiredIdentitySupplement = 20,
    ExpiredWorkPass = 21,
    FakePassport = 22,
    IsWanted = 23,
    NoVaccineCard = 24,
    ExpiredVaccineCard = 25,
    NoShippingBill = 30,
    NoShipEntryPermit = 40,
    NoVesselSafetyCertificate = 50,
    LessCargoesDuty = 60,
};

// A single value despite the plural field name that holds it.
enum class TrivialDiscrepancyType : int {
    None = 0,
    NameInEntryPermitAndPassport = 1,
    NameInIdCardAndPassport = 2,
    NameInDiplomaticAuthorizationAndPassport = 3,
    NameInWorkPassAndPassport = 4,
    Weight = 5,
    Weight_Has_Toy = 6,
};

inline constexpr std::array kExpiryDiscrepancies = {
    DiscrepancyType::ExpiredPassport,    DiscrepancyType::ExpiredEntryPermit,
    DiscrepancyType::ExpiredEntryTicket, DiscrepancyType::ExpiredIdentitySupplement,
    DiscrepancyType::ExpiredWorkPass,    DiscrepancyType::ExpiredVaccineCard,
};

constexpr bool IsExpiryDiscrepancy(DiscrepancyType type) {
    for (auto t : kExpiryDiscrepancies)
        if (t == type) return true;
    return false;
}

}  // namespace vk
