#pragma once
// The advertisement services as the game's screens reach them: the placements by kind, the rewarded bribe
// advertisement of the booth, and the maker's own cross-promotion, which may hand a placement on to the ad
// network. Nothing implements it yet: callers find it with FindSceneService and treat a missing one as "no
// advertisement" (the build without ads).

#include <functional>

namespace vk {

enum class AdType : int {
    AfterDay_First = 0,
    Main = 1,
    AfterDay = 2,
    AfterDay_Second = 3,
    CharDesign = 4,
    Hint = 5,
    Bribe = 6,
    DoubleSalary = 7,
    MakeAliveFamilyMember = 8,
    SkinItemLux = 9,
    SkinItemJap = 10,
    BetweenDay = 11,
};

class IAdManager {
public:
    virtual ~IAdManager() = default;

    // Shows the bribe advertisement; `reward` runs when it pays out.
    virtual void TryToShowBribeAd(std::function<void()> reward) = 0;
    // The placement of that kind through the ad network (a rewarded one pays out to the screen that asked).
    virtual void TryToShowAd(AdType adType) = 0;
    // The placement through the maker's own cross-promotion rotation, on the 0-based day index.
    virtual void TryToShowCrossPromotionAd(AdType adType, int dayNumber) = 0;
};

}  // namespace vk
