#pragma once
// A player story day's entrant filters as the story editor saves them and the player-story rule reads them:
// everybody except the unallowed rows, or only the custom-allowed rows.

#include <string>
#include <vector>

#include "desk/EntrantFilterGender.h"

namespace vk {

// One filter row: a country, a sex, a subset of the country's first three states and ranges.
struct ChooseEntrantsSaveData {
    std::string Warning;  // the player's own text, shown as written
    std::string CountryName;
    ::vk::Gender Gender = ::vk::Gender::All;
    int CitiesIdx = 0;
    int MinAge = 0;
    int MaxAge = 0;
    int MinHeight = 0;
    int MaxHeight = 0;
    int MinWeight = 0;
    int MaxWeight = 0;
    // Per-criterion texts of the editor's form; not shown in play.
    std::string CountryWarning;
    std::string GenderWarning;
    std::string CitiesWarning;
    std::string AgeWarning;
    std::string HeightWarning;
    std::string WeightWarning;
};

struct AuthorizedEntrantsSaveData {
    bool AllEntrantsAreAllowed = true;
    std::vector<ChooseEntrantsSaveData> CustomeAllowedEntrantsList;
    std::vector<ChooseEntrantsSaveData> UnallowedEntrantsList;
};

}  // namespace vk
