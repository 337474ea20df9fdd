#pragma once
// The story days that let in or keep out entrants by country, state or rank. Names are the exact texts of
// the country list ("Bost", "Denber", "Ezireta", the state "ALTAI"); the home country is the active list's.

#include <string>
#include <vector>

#include "desk/DailyRegulation.h"

namespace vk {

// Only the Altai state may enter, papers aside: its people must be approved, everybody else denied.
class AltaiCitizensAreAllowedRegulation : public DailyRegulation {
public:
    WarningMessage CheckDailyRegulation(bool isApproved) override;
};

class DenberCitizensAreAllowedRegulation : public DailyRegulation {
public:
    WarningMessage CheckDailyRegulation(bool isApproved) override;
};

class DiplomatsAndAlananEziretaCitizensAreAllowedRegulation : public DailyRegulation {
public:
    WarningMessage CheckDailyRegulation(bool isApproved) override;
};

class ForeignCitizensAreNotAllowedRegulation : public DailyRegulation {
public:
    std::vector<std::string> ForeignCountryNameList;
    WarningMessage CheckDailyRegulation(bool isApproved) override;
};

// Own citizens and foreign diplomats only.
class InternalCitizensAreAllowedRegulation : public DailyRegulation {
public:
    WarningMessage CheckDailyRegulation(bool isApproved) override;
};

class MaleForeignCitizensAreNotAllowedRegulation : public DailyRegulation {
public:
    std::vector<std::string> ForeignCountryNameList;
    WarningMessage CheckDailyRegulation(bool isApproved) override;
};

}  // namespace vk
