#pragma once
// One member of the inspector's family as the designer made it: who it is, its name and picture, and for
// each need (food, warmth, health) the full value and the bands that read as fine, in need and in great need.
// The values a member has during a story are run-time state (FamilyMemberState), never kept here.

#include <string>

#include "core/IntRange.h"
#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "papers/FamilyMemberType.h"

namespace vk {

enum class HungerStatus : int { None = -1, OK = 0, Hungry = 1, VeryHungry = 2 };
enum class ColdnessStatus : int { None = -1, OK = 0, Cold = 1, VeryCold = 2 };
enum class SicknessStatus : int { None = -1, OK = 0, Sick = 1, VerySick = 2 };

// A value lies in a band {Min, Max} when Min < value <= Max.
constexpr bool IsInBand(int value, const IntRange& band) {
    return band.Min < value && value <= band.Max;
}

class FamilyMember : public Asset {
public:
    // Statuses of values by the band rule: the normal band is OK, the middle band in need, anything else in
    // great need (the "very" bands are not consulted).
    HungerStatus HungerStatusOf(int value) const;
    ColdnessStatus ColdnessStatusOf(int value) const;
    SicknessStatus SicknessStatusOf(int value) const;

    ::vk::FamilyMemberType FamilyMemberType = ::vk::FamilyMemberType::None;
    std::string Name;
    Ref<Sprite> Avatar;
    int HungerCapacity = 0;
    IntRange NormalHungryRange;
    IntRange HungryRange;
    IntRange VeryHungryRange;
    int ColdnessCapacity = 0;
    IntRange NormalColdRange;
    IntRange ColdRange;
    IntRange VeryColdRange;
    int SicknessCapacity = 0;
    IntRange NormalSickRange;
    IntRange SickRange;
    IntRange VerySickRange;
    // Where the member starts a story: at home unless the designer says otherwise.
    bool IsAbroad = false;
};

}  // namespace vk
