/*
 * Builds a new entry permit on each call from the caller's values, the asset's duration settings
 * and the entrant's expiry settings. DocumentExpiry works out the expiry with a date held in the
 * asset, so calls on one generator share that state.
 */
#include "papers/EntryPermitGenerator.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/DocumentExpiry.h"
#include "papers/Entrant.h"

namespace vk {

VK_TYPE(EntryPermitGenerator, Asset, _defaultDurationInDays, _hasRandomDuration);

std::unique_ptr<EntryPermit> EntryPermitGenerator::Generate(
    const Entrant& entrant, const std::string& name, const std::string& code, Date currentDate,
    bool givenLater, PurposeType purpose, const std::vector<std::string>& traveledCountries) {
    auto paper = std::make_unique<EntryPermit>();
    paper->GivenLater = givenLater;
    // Immigration bypasses both duration settings. Otherwise a random stay is 2 to 180 days, since
    // the upper bound of an integer draw is excluded.
    if (purpose == PurposeType::Immigration)
        paper->DurationInDays = kImmigrationDurationInDays;
    else
        paper->DurationInDays = _hasRandomDuration ? Random::Range(2, 181) : _defaultDurationInDays;
    const DocumentExpiry rule{DiscrepancyType::ExpiredEntryPermit,
                              entrant.EntryPermitHasSpecificExpirationDate, entrant.EntryPermitExpirationDate,
                              3};
    paper->ExpirationDate = rule.WorkOut(expirationDate, entrant, currentDate);
    // None becomes Visit, so the permit never carries None.
    paper->Purpose = purpose == PurposeType::None ? PurposeType::Visit : purpose;
    paper->Name = name;
    paper->Code = code;
    paper->TraveledCountries = traveledCountries;
    return paper;
}

}  // namespace vk
