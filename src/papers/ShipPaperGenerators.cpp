/*
 * Makes the three papers of a ship by copying fields from the entrant into a new document that the
 * caller then owns. All three carry the same ship code, so they agree with each other when made
 * from the same unchanged entrant.
 */
#include "papers/ShipPaperGenerators.h"

#include "engine/reflect/TypeRegistry.h"
#include "papers/Entrant.h"

namespace vk {

VK_TYPE_NO_FIELDS(ShippingBillGenerator, Asset);
VK_TYPE_NO_FIELDS(ShipEntryPermitGenerator, Asset);
VK_TYPE_NO_FIELDS(VesselSafetyGenerator, Asset);

// The date is left unnamed because nothing here depends on it.
std::unique_ptr<ShippingBill> ShippingBillGenerator::Generate(const Entrant& entrant, Date, bool givenLater) {
    auto paper = std::make_unique<ShippingBill>();
    paper->GivenLater = givenLater;
    paper->ShipCode = entrant.ShipCode;
    paper->ShipCountrySource = entrant.ShipCountrySource;
    paper->ShipCountryDestination = entrant.ShipCountryDestination;
    // The cargo and both side-effect lists are copied, so later changes to the entrant's lists do
    // not reach a bill already made.
    paper->ShipCargoes = entrant.ShipCargoes;
    paper->ApproveSideEffects = entrant.ApproveSideEffects;
    paper->RejectSideEffects = entrant.RejectSideEffects;
    return paper;
}

std::unique_ptr<ShipEntryPermit> ShipEntryPermitGenerator::Generate(const Entrant& entrant, Date,
                                                                    bool givenLater) {
    auto paper = std::make_unique<ShipEntryPermit>();
    paper->GivenLater = givenLater;
    // The permit and the safety certificate carry the entrant's country, while the bill has the
    // source and destination of the route instead.
    paper->CountryName = entrant.CountryName;
    paper->ShipCode = entrant.ShipCode;
    return paper;
}

std::unique_ptr<VesselSafety> VesselSafetyGenerator::Generate(const Entrant& entrant, Date, bool givenLater) {
    auto paper = std::make_unique<VesselSafety>();
    paper->GivenLater = givenLater;
    paper->ShipCode = entrant.ShipCode;
    paper->CountryName = entrant.CountryName;
    return paper;
}

}  // namespace vk
