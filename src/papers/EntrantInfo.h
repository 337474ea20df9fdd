#pragma once
// The identity part of an entrant: entrant creation fills it first, and the Entrant record is made of it.

#include <string>
#include <vector>

#include "core/Date.h"
#include "papers/EntrantEnums.h"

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
    int Age = 0;  // as written on the papers; stored, never derived from BirthDate
};

}  // namespace vk
