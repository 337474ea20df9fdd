#pragma once
// The identity part of an entrant, filled by entrant creation and then copied into the Entrant.

#include <string>
#include <vector>

#include "booth/EntrantEnums.h"
#include "core/Date.h"

namespace vk {

struct EntrantInfo {
    ::vk::CitizenType CitizenType{};
    std::string CountryName;
    std::string StateName;
    ::vk::Sex Sex{};
    PurposeType Purpose{};
    ::vk::WorkField WorkField{};
    std::vector<std::string> TraveledCountries;
    ::vk::VaccineType VaccineType{};
    std::string Name;
    int Height = 0;
    int Weight = 0;
    Date BirthDate;
    int Age = 0;
};

}  // namespace vk
