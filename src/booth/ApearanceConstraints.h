#pragma once
// Which requests a generated face, hair or beard fits: an asset of allowed sexes, ages, skins and builds
// (an empty list allows every value), and the small holder each part entry embeds.

#include <vector>

#include "booth/ApearanceRequest.h"
#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"

namespace vk {

class ApearanceConstraintsData : public Asset {
public:
    ApearanceConstraintsData() = default;
    ApearanceConstraintsData(const ApearanceConstraintsData&) = default;

    std::vector<Sex> allowedGenders;
    std::vector<AgeGroup> allowedAges;
    std::vector<SkinColor> allowedSkinColors;
    std::vector<Weight> allowedWeights;
};

struct ApearanceConstraints {
    Ref<ApearanceConstraintsData> ConstraintsData;

    // Every list accepts the request's value (an empty one accepts any); no asset accepts everything.
    bool IsMatch(const ApearanceRequest& request) const;
};

}  // namespace vk
