#pragma once
// A ship's shipping bill: route, cargo and what approving or denying the ship changes.

#include <string>
#include <vector>

#include "papers/Cargo.h"
#include "papers/DecideSideEffectData.h"
#include "papers/Document.h"

namespace vk {

class ShippingBill : public Document {
public:
    ShippingBill() : Document(DocumentType::ShippingBill) {}

    std::string ShipCode;
    std::string ShipCountrySource;
    std::string ShipCountryDestination;
    std::vector<Cargo> ShipCargoes;
    std::vector<DecideSideEffectData> ApproveSideEffects;
    std::vector<DecideSideEffectData> RejectSideEffects;
};

}  // namespace vk
