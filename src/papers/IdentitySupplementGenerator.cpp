/*
 * Makes a new supplement from the caller's measures and lets DocumentExpiry date it from the
 * entrant's settings. The working date is a member of the asset, so successive calls share it.
 */
#include "papers/IdentitySupplementGenerator.h"

#include "engine/reflect/TypeRegistry.h"
#include "papers/DocumentExpiry.h"
#include "papers/Entrant.h"

namespace vk {

VK_TYPE(IdentitySupplementGenerator, Asset, _thumbList, _hasRandomDescription, _defaultThumbId,
        _hasRandomThumb);

// Weight comes before height and both are plain ints, so swapped arguments would still compile.
std::unique_ptr<IdentitySupplement> IdentitySupplementGenerator::Generate(const Entrant& entrant, int weight,
                                                                          int height, Date currentDate,
                                                                          bool givenLater) {
    auto paper = std::make_unique<IdentitySupplement>();
    paper->GivenLater = givenLater;
    paper->Height = height;
    paper->Weight = weight;
    const DocumentExpiry rule{DiscrepancyType::ExpiredIdentitySupplement,
                              entrant.IdentitySupplementHasSpecificExpirationDate,
                              entrant.IdentitySupplementExpirationDate, 3};
    paper->ExpirationDate = rule.WorkOut(expirationDate, entrant, currentDate);
    return paper;
}

}  // namespace vk
