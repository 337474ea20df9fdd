#pragma once
// The kinds of papers. The first ten are bits, so a day's required papers can be stored as their sum.

#include <cstdint>

namespace vk {

enum class DocumentType : int {
    Passport = 1,
    IdCard = 2,
    EntryTicket = 4,
    EntryPermit = 8,
    WorkPass = 16,
    DiplomaticAuthorization = 32,
    IdentitySupplement = 64,
    FakePassport = 128,
    SoldierTempVisa = 256,
    VaccineCard = 512,
    ShippingBill = 1001,
    ShipEntryPermit = 1002,
    VesselSafetyCertificate = 1003,
};

// The bit-set kinds in value order (the ship papers are not bits).
inline constexpr DocumentType kDocumentTypeBits[] = {
    DocumentType::Passport,           DocumentType::IdCard,       DocumentType::EntryTicket,
    DocumentType::EntryPermit,        DocumentType::WorkPass,     DocumentType::DiplomaticAuthorization,
    DocumentType::IdentitySupplement, DocumentType::FakePassport, DocumentType::SoldierTempVisa,
    DocumentType::VaccineCard,
};

}  // namespace vk
