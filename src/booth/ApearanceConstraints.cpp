/*
 * Tests a request against lists of allowed sexes, ages, skin colours and builds, and registers
 * these types for reflection.
 */
#include "booth/ApearanceConstraints.h"

#include <algorithm>

#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_ENUM(AgeGroup, Middle, Old);
VK_ENUM(SkinColor, None, White, Black);
VK_ENUM(Weight, Normal, Fat);
VK_ENUM(HairColor, Black, Blonde, White);
VK_ENUM(ApearanceJoinPos, None, Top, Bottom);

VK_TYPE(ApearanceConstraintsData, Asset, allowedGenders, allowedAges, allowedSkinColors, allowedWeights);
VK_TYPE(ApearanceConstraints, ApearanceConstraints, ConstraintsData);

namespace {

template <typename T>
bool Accepts(const std::vector<T>& allowed, T value) {
    return allowed.empty() || std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

}  // namespace

// One failing list is enough to reject: with allowedAges {Old} and the rest empty, a Middle
// request stops at the second test. Hair colour and rank are not tested here.
bool ApearanceConstraints::IsMatch(const ApearanceRequest& request) const {
    const ApearanceConstraintsData* data = ConstraintsData.Get();
    if (!data) return true;
    return Accepts(data->allowedGenders, request.gender) && Accepts(data->allowedAges, request.age) &&
           Accepts(data->allowedSkinColors, request.skinColor) &&
           Accepts(data->allowedWeights, request.weight);
}

}  // namespace vk
