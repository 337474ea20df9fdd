#pragma once
// The small enumerations an entrant record carries. The values are data: day scripts and player stories store
// them as numbers.

#include <array>

namespace vk {

enum class CitizenType : int { None = -1, InternalCitizen = 0, OtherForeign = 1, ForeignDiplomat = 2 };

enum class Sex : int { None = -1, Male = 0, Female = 1 };

enum class PurposeType : int { None = -1, Work = 0, Transit = 1, Visit = 2, Immigration = 3 };

enum class WorkField : int { None = -1, Teacher = 0, Engineer = 1, Doctor = 2, Student = 3 };

enum class VaccineType : int { None = -1, ZLP = 0, LOP = 1, GKU = 2 };

// The body and face family of a look; also the index of its look templates and of its body ranges.
enum class EntrantAppearanceGroup : int {
    None = -1,
    YoungFemale = 0,
    OldFemale = 1,
    YoungBlackMale = 2,
    YoungNormalMale = 3,
    YoungFatMale = 4,
    OldMale = 5,
};

enum class EntrantListType : int { None = -1, WhiteList = 0, BlackList = 1 };

// What the body scanner shows an entrant carrying.
enum class XRayCustumThing : int {
    None = -1,
    GoldBag = 0,
    Gun1 = 1,
    Gun2 = 2,
    Gun3 = 3,
    Pills1 = 4,
    Pills2 = 5,
    Pills1Pills2 = 6,
    Knife = 7,
};

// Sea-border chapter: the rank of a ship's crew member.
enum class ShipEntrantRank : int { Sailor = 0, Officer = 1, Captain = 2, Admiral = 3 };

enum class LessCargoesDutyType : int { Random = 0, PercentDecreasedFromOrigin = 1 };

// How the sea-border parameters change after a verdict.
enum class DecideSideEffectExecutionMode : int { Custom = 0, BasedOnCatItemChartStraitofKelvora = 1 };

// The real values (None excluded) in value order, for draws over a whole enumeration.
inline constexpr std::array kEntrantAppearanceGroupValues = {
    EntrantAppearanceGroup::YoungFemale,    EntrantAppearanceGroup::OldFemale,
    EntrantAppearanceGroup::YoungBlackMale, EntrantAppearanceGroup::YoungNormalMale,
    EntrantAppearanceGroup::YoungFatMale,   EntrantAppearanceGroup::OldMale,
};
inline constexpr std::array kShipEntrantRankValues = {ShipEntrantRank::Sailor, ShipEntrantRank::Officer,
                                                      ShipEntrantRank::Captain, ShipEntrantRank::Admiral};
// Counts of real values, the upper bound of an integer draw over each enumeration.
inline constexpr int kPurposeTypeCount = 4;
inline constexpr int kWorkFieldCount = 4;
inline constexpr int kVaccineTypeCount = 3;
inline constexpr int kEntrantAppearanceGroupCount = 6;

// Female groups are YoungFemale and OldFemale; the old ones OldFemale and OldMale.
constexpr bool IsFemaleGroup(EntrantAppearanceGroup g) {
    return g == EntrantAppearanceGroup::YoungFemale || g == EntrantAppearanceGroup::OldFemale;
}
constexpr bool IsOldGroup(EntrantAppearanceGroup g) {
    return g == EntrantAppearanceGroup::OldFemale || g == EntrantAppearanceGroup::OldMale;
}

}  // namespace vk
