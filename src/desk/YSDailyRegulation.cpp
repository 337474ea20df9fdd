/*
 * Judges the current entrant against the filter rows handed over by LoadYSData, which must come
 * before the check for the rows to count. CheckDailyRegulation first sends listed entrants to
 * their own check, then tests the rows with Fits in one of two modes: a fitting row bans, or the
 * lack of one does. A ban carries the row's warning text; without a ban the ordinary discrepancy
 * check decides.
 */
#include "desk/YSDailyRegulation.h"

#include <stdexcept>

#include "booth/MyGameManager.h"
#include "core/Date.h"
#include "core/Variables.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Countries.h"
#include "papers/Entrant.h"

namespace vk {

VK_TYPE(YSDailyRegulation, DailyRegulation, _dayNumber, _bannedCountries);

namespace {

// Throws instead of reading past the end; when a row is being judged, CheckDailyRegulation catches
// this and treats the row as not fitting.
const std::string& State(const std::vector<std::string>& states, std::size_t i) {
    if (i >= states.size()) throw std::out_of_range("the country has fewer than three states");
    return states[i];
}

}  // namespace

void YSDailyRegulation::LoadYSData(const AuthorizedEntrantsSaveData& authorizedEntrantsData) {
    _authorizedEntrantsData = authorizedEntrantsData;
}

// 0 takes all three states, 1 to 3 a single one, 4 to 6 a pair; 5, for example, gives the first
// and the third. Another index gives an empty list, so no city matches and the row fits nobody.
// Only the states asked for must exist: index 1 works for a country with one state.
std::vector<std::string> YSDailyRegulation::GetCitiesByIdx(const std::string& countryName, int citiesIdx) {
    const std::vector<std::string>& s = Countries::GetStatesByCountry(countryName);
    switch (citiesIdx) {
        case 0:
            return {State(s, 0), State(s, 1), State(s, 2)};
        case 1:
            return {State(s, 0)};
        case 2:
            return {State(s, 1)};
        case 3:
            return {State(s, 2)};
        case 4:
            return {State(s, 0), State(s, 1)};
        case 5:
            return {State(s, 0), State(s, 2)};
        case 6:
            return {State(s, 1), State(s, 2)};
        default:
            return {};
    }
}

// All six conditions must hold, and the ranges include both ends: with ages 18 to 30, both 18 and
// 30 fit. Every condition is worked out before the result is combined, so a row with a faulty
// country throws even when the entrant comes from elsewhere.
bool YSDailyRegulation::Fits(const ChooseEntrantsSaveData& row) const {
    const ::vk::Entrant& e = Judged();
    const bool country = e.CountryName == row.CountryName;
    const bool sex = GenderAdmits(row.Gender, e.Sex);
    const auto cities = GetCitiesByIdx(row.CountryName, row.CitiesIdx);
    const bool city = std::find(cities.begin(), cities.end(), e.StateName) != cities.end();
    const MyGameManager* day = MyGameManager::GetInstance();
    if (!day) throw std::logic_error("no booth day to read today's date from");
    const int age = Date::GetAge(day->CurrentDate(), e.BirthDate);
    const bool ageFits = row.MinAge <= age && age <= row.MaxAge;
    const bool height = row.MinHeight <= e.Height && e.Height <= row.MaxHeight;
    const bool weight = row.MinWeight <= e.Weight && e.Weight <= row.MaxWeight;
    Log::Info("cond1: {}, cond2: {}, cond3: {}, cond4: {}, cond5: {}, cond6: {}", TrueFalse(country),
              TrueFalse(sex), TrueFalse(city), TrueFalse(ageFits), TrueFalse(height), TrueFalse(weight));
    return country && sex && city && ageFits && height && weight;
}

WarningMessage YSDailyRegulation::CheckDailyRegulation(bool isApproved) {
    if (IsOnList()) return CheckEntrantListType(isApproved);
    // A row that cannot be judged is reported and counts as not fitting; the other rows still judge.
    auto fits = [&](const ChooseEntrantsSaveData& row) {
        // The effect of a failed row depends on the mode: among the unallowed rows it bans nobody,
        // while as the sole custom-allowed row it admits nobody.
        try {
            return Fits(row);
        } catch (const std::exception& ex) {
            Log::Error("A filter row of the player story (country '{}') cannot be judged: {}",
                       row.CountryName, ex.what());
            return false;
        }
    };
    auto textOf = [](const ChooseEntrantsSaveData& row) {
        return row.Warning.empty() ? std::string(DefaultWarning) : row.Warning;
    };
    std::optional<std::string> banText;
    if (_authorizedEntrantsData.AllEntrantsAreAllowed) {
        Log::Info("Except");
        // The first fitting row supplies the warning, so the order of the rows matters when
        // several fit.
        for (const auto& row : _authorizedEntrantsData.UnallowedEntrantsList)
            if (fits(row)) {
                banText = textOf(row);
                break;
            }
    } else {
        Log::Info("Custom Alloweed");
        const auto& rows = _authorizedEntrantsData.CustomeAllowedEntrantsList;
        // An empty list bans nobody. When no row fits, there is no matching row to take a text
        // from, so the first row's warning stands for the whole list.
        if (!rows.empty() && std::none_of(rows.begin(), rows.end(), fits)) banText = textOf(rows.front());
    }
    Log::Info("isBanned: {}", TrueFalse(banText.has_value()));
    if (!banText) return CheckDiscrepancy(isApproved);
    return Ban(*banText, isApproved);
}

}  // namespace vk
