#pragma once
// One group of entrants of a casual rule: country, sex, age, height, weight and purpose of travel, with the
// row's own warning text when the designer wrote one.

#include <string>
#include <vector>

#include "desk/EntrantFilterGender.h"
#include "papers/Countries.h"
#include "papers/EntrantEnums.h"

namespace vk {

struct PurposeSection {
    PurposeType Purpose = PurposeType::None;
    bool AllWorkField = true;
    std::vector<WorkField> WorkFieldList;

    // Steer the designer's form only.
    bool AllWorkFieldIsEnabled() const { return Purpose == PurposeType::Work; }
    bool WorkFieldListIsEnabled() const { return Purpose == PurposeType::Work && !AllWorkField; }
};

struct ChoosedEntrants {
    // No upper limit.
    static constexpr int Unlimited = 10000;

    bool HasDefaultWarning = true;
    std::string Warning;  // shown as written when HasDefaultWarning is off
    bool AllCountries = true;
    bool IsAlananian = false;
    Countries::ForeignCountriesName ForeignCountryName = Countries::ForeignCountriesName::Partakna;
    ::vk::Gender Gender = ::vk::Gender::All;
    int CitiesIdx = 0;  // not tested in casual mode
    int MinAge = 0;
    int MaxAge = Unlimited;
    int MinHeight = 0;
    int MaxHeight = Unlimited;
    int MinWeight = 0;
    int MaxWeight = Unlimited;
    bool AllPurpose = true;
    std::vector<PurposeSection> PurposeList;

    // "All", the home country's name, or the foreign country's.
    std::string CountryName() const;
    bool ForeignCountryNameEnabled() const { return !AllCountries && !IsAlananian; }
    // The row's own text replaces the composed one.
    bool HasOwnWarning() const { return !HasDefaultWarning && !Warning.empty(); }
};

}  // namespace vk
