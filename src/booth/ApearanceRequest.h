#pragma once
// What a generated look is asked to show: a sea-border crewman's rank, country, age, sex, skin, build and
// hair colour. The caller owns the request; the face and body generators only read it.

#include <array>
#include <string>

#include "papers/EntrantEnums.h"

namespace vk {

enum class AgeGroup : int { Middle = 3, Old = 4 };
enum class SkinColor : int { None = -1, White = 0, Black = 1 };
enum class Weight : int { Normal = 3, Fat = 4 };
enum class HairColor : int { Black = 0, Blonde = 20, White = 30 };
// How a beard sits on the face: its top on the nose bottom, or its bottom on the chin.
enum class ApearanceJoinPos : int { None = 0, Top = 1, Bottom = 2 };

inline constexpr std::array kAgeGroupValues = {AgeGroup::Middle, AgeGroup::Old};
inline constexpr std::array kSkinColorValues = {SkinColor::None, SkinColor::White, SkinColor::Black};
inline constexpr std::array kHairColorValues = {HairColor::Black, HairColor::Blonde, HairColor::White};

struct ApearanceRequest {
    bool isShipEntrant = false;
    ShipEntrantRank shipEntrantRank = ShipEntrantRank::Sailor;
    std::string countryName;
    AgeGroup age = static_cast<AgeGroup>(0);
    Sex gender = Sex::Male;
    SkinColor skinColor = SkinColor::White;
    Weight weight = static_cast<Weight>(0);
    HairColor hairColor = HairColor::Black;
};

}  // namespace vk
