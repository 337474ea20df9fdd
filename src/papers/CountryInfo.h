#pragma once
// One country: name, home or foreign, map place, states and the name arrays its people's names are drawn
// from. The player-story file keeps its countries in this record too (with CountryName and States filled).

#include <string>
#include <vector>

#include "papers/CountryLocation.h"

namespace vk {

struct CountryInfo {
    std::string CountryName;  // compared exactly (case-sensitive) by every lookup
    bool IsForeign = false;
    int Location = static_cast<int>(CountryLocation::None);
    std::vector<std::string> States;
    // Latin-script names, used in every language but Persian.
    std::vector<std::string> MaleNames;
    std::vector<std::string> FemaleNames;
    std::vector<std::string> PersonLastNames;
    // Persian-script names, used while Persian is the current language; an empty array falls back to the
    // Latin one (player-story countries have none).
    std::vector<std::string> MaleNamesPerfa;
    std::vector<std::string> FemaleNamesPerfa;
    std::vector<std::string> PersonLastNamesPerfa;
};

}  // namespace vk
