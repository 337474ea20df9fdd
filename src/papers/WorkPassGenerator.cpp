/*
 * Builds a new work pass, owned by the caller, from the given name and field and an expiry worked
 * out from the entrant.
 */
#include "papers/WorkPassGenerator.h"

#include "engine/reflect/TypeRegistry.h"
#include "papers/DocumentExpiry.h"
#include "papers/Entrant.h"

namespace vk {

VK_TYPE_NO_FIELDS(WorkPassGenerator, Asset);

std::unique_ptr<WorkPass> WorkPassGenerator::Generate(const Entrant& entrant, const std::string& name,
                                                      Date currentDate, bool givenLater,
                                                      WorkField workField) {
    auto paper = std::make_unique<WorkPass>();
    paper->GivenLater = givenLater;
    // The paper never carries None: that input becomes Student, and other fields pass through
    // unchanged.
    paper->Field = workField == WorkField::None ? WorkField::Student : workField;
    paper->Name = name;
    const DocumentExpiry rule{DiscrepancyType::ExpiredWorkPass, entrant.WorkPassHasSpecificExpirationDate,
                              entrant.WorkPassExpirationDate, 3};
    // The paper takes the returned date; the member is only handed in as the working value.
    paper->ExpirationDate = rule.WorkOut(expirationDate, entrant, currentDate);
    return paper;
}

}  // namespace vk
