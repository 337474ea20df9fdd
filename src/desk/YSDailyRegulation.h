#pragma once
// The rule of a player story's day under test: the day's filter record from the story editor. Either
// everybody may enter except the unallowed rows, or only the custom-allowed rows; the player's own warning
// texts are shown as written.

#include <string>
#include <vector>

#include "desk/DailyRegulation.h"
#include "desk/EntrantFilterGender.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "papers/StorySaveData.h"

namespace vk {

class IntVariable;

class YSDailyRegulation : public DailyRegulation {
    VK_REFLECTABLE;

public:
    static constexpr const char* DefaultWarning = "The entrant was not allowed to enter country";

    WarningMessage CheckDailyRegulation(bool isApproved) override;
    void LoadYSData(const AuthorizedEntrantsSaveData& authorizedEntrantsData) override;

    // The states a row admits: a subset of the country's first three, chosen by index 0 to 6.
    static std::vector<std::string> GetCitiesByIdx(const std::string& countryName, int citiesIdx);
    // Whether the entrant fits the row on the booth day's date; std::exception for a row that cannot be
    // judged (a country outside the list, a missing state, a birth date after today).
    bool Fits(const ChooseEntrantsSaveData& row) const;

private:
    Ref<IntVariable> _dayNumber;                // designer field; the judgement does not read it
    std::vector<std::string> _bannedCountries;  // designer field; the judgement does not read it
    AuthorizedEntrantsSaveData _authorizedEntrantsData;
};

}  // namespace vk
