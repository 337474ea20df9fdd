#pragma once
// The columns of the discrepancy declaration panel: one per paper kind, and "Other" for what no single paper
// shows. Tutorial steps name a button by its column, so the booth knows the numbers.

namespace vk {

enum class DiscrepancyDeclarationColumnType : int {
    None = -1,
    Passport = 0,
    IdCard = 1,
    EntryTicket = 2,
    EntryPermit = 3,
    WorkPass = 4,
    IdentitySupplement = 5,
    Other = 6,
    VaccineCard = 7,
    ShippingBill = 8,
    ShipEntryPermit = 9,
    VesselSafety = 10,
};

}  // namespace vk
