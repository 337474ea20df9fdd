#pragma once
// The three ship papers, copied from the entrant's ship with no randomness and no expiry. The two expiry
// fields are designer leftovers that nothing reads or writes.

#include <memory>

#include "core/Date.h"
#include "engine/assets/Asset.h"
#include "papers/ShipEntryPermit.h"
#include "papers/ShippingBill.h"
#include "papers/VesselSafety.h"

namespace vk {

class Entrant;

class ShippingBillGenerator : public Asset {
public:
    std::unique_ptr<ShippingBill> Generate(const Entrant& entrant, Date currentDate, bool givenLater);
};

class ShipEntryPermitGenerator : public Asset {
public:
    Date expirationDate;

    std::unique_ptr<ShipEntryPermit> Generate(const Entrant& entrant, Date currentDate, bool givenLater);
};

class VesselSafetyGenerator : public Asset {
public:
    Date expirationDate;

    std::unique_ptr<VesselSafety> Generate(const Entrant& entrant, Date currentDate, bool givenLater);
};

}  // namespace vk
