/*
 * Judges the entrant at the booth against rows of limits and composes the text that tells the
 * player why a decision was wrong. CheckDailyRegulation runs Test on the rows of one of two lists,
 * then has ExplainFit or ExplainConflict word the result, and hands over to the discrepancy check
 * when no row bans him. Countries are compared as plain strings, so the names returned by
 * CountryName must be spelled like those the entrants carry. The texts come from localized
 * fragments joined with numbers.
 */
#include "desk/CasualRegulation.h"

#include <algorithm>
#include <stdexcept>

#include "core/LanguageType.h"
#include "core/LocalizationSystem.h"
#include "core/Variables.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Entrant.h"

namespace vk {

VK_TYPE(PurposeSection, PurposeSection, Purpose, AllWorkField, WorkFieldList);
VK_TYPE(ChoosedEntrants, ChoosedEntrants, HasDefaultWarning, Warning, AllCountries, IsAlananian,
        ForeignCountryName, Gender, CitiesIdx, MinAge, MaxAge, MinHeight, MaxHeight, MinWeight, MaxWeight,
        AllPurpose, PurposeList);
// _isBannedList is not listed here because it holds nothing lasting: the only-allowed test clears
// and refills it.
VK_TYPE(CasualRegulation, DailyRegulation, _unallowedEntrantsList, _onlyAllowedEntrantsList, _dayNumber,
        _bannedCountries);

namespace {

constexpr int kUnlimited = ChoosedEntrants::Unlimited;

std::string Fragment(const char* name) {
    return RegulationText(std::string("casual/warnings/") + name);
}

// Only the first Work section of a row counts; fields listed in a second one are not looked at.
// The pointer leads into the row's own PurposeList, so it must not outlive the row or a change to
// that list.
const PurposeSection* FirstWorkSection(const ChoosedEntrants& row) {
    for (const auto& s : row.PurposeList)
        if (s.Purpose == PurposeType::Work) return &s;
    return nullptr;
}

bool ListsWorkField(const PurposeSection& section, WorkField field) {
    return std::find(section.WorkFieldList.begin(), section.WorkFieldList.end(), field) !=
           section.WorkFieldList.end();
}

bool HoldsPurpose(const ChoosedEntrants& row, PurposeType purpose) {
    return std::any_of(row.PurposeList.begin(), row.PurposeList.end(),
                       [&](const PurposeSection& s) { return s.Purpose == purpose; });
}

std::string SexFragment(const ::vk::Entrant& e) {
    return Fragment(e.Sex == Sex::Female ? "was_a_woman" : "was_a_man");
}

// The three forms of a range limit that fits the entrant: above the minimum with no maximum, between, or
// below the maximum.
std::string RangeFragment(int min, int max, int value, const char* above, const char* between,
                          const char* below) {
    // With 18 and no maximum, a value of 30 gives the "above" text with 18. With 0 to 60, a value
    // of 40 gives the "below" text with 60, while exactly 60, which Test admits, gives "between 0
    // and 60" because "below 60" would not be true of it.
    if (max == kUnlimited && min < value) return Fragment(above) + std::to_string(min);
    if (min != 0 || value >= max)
        return Fragment(between) + " " + std::to_string(min) + " " + Fragment("and") + " " +
               std::to_string(max);
    return Fragment(below) + std::to_string(max);
}

// A range left at 0 to Unlimited restricts nobody, so ExplainFit must not give it as a reason.
bool SetsRange(int min, int max) {
    return !(min == 0 && max == kUnlimited);
}

}  // namespace

std::string ChoosedEntrants::CountryName() const {
    // AllCountries outranks IsAlananian, and both outrank ForeignCountryName, which keeps its
    // default value even in rows that do not use it.
    if (AllCountries) return "All";
    if (IsAlananian) return "Alanan";
    switch (ForeignCountryName) {
        case Countries::ForeignCountriesName::Partakna:
            return "Partakna";
        case Countries::ForeignCountriesName::Artaguana:
            return "Artaguana";
        case Countries::ForeignCountriesName::Bost:
            return "Bost";
        case Countries::ForeignCountriesName::Denber:
            return "Denber";
        case Countries::ForeignCountriesName::Ezireta:
            return "Ezireta";
    }
    return "error";
}

std::string CasualRegulation::GetNativeCountryName(const std::string& countryName) {
    static const char* kKnown[] = {"Alanan", "Denber", "Partakna", "Ezireta", "Bost", "Artaguana"};
    // Only a listed name becomes part of a text key; "All" is not among them, so callers have to
    // deal with it before asking for a country text.
    for (const char* known : kKnown)
        if (countryName == known) return RegulationText("RefBook/page-map/countries/" + countryName);
    return "error";
}

CasualRegulation::RowTests CasualRegulation::Test(const ChoosedEntrants& row, const ::vk::Entrant& e) {
    RowTests t;
    const std::string country = row.CountryName();
    t.Country = country == "All" || country == e.CountryName;
    t.Sex = GenderAdmits(row.Gender, e.Sex);
    // Both limits are inclusive here and in the two tests below: a row of 18 to 60 admits 18 and
    // 60 and refuses 17 and 61.
    t.Age = row.MinAge <= e.Age && e.Age <= row.MaxAge;
    t.Height = row.MinHeight <= e.Height && e.Height <= row.MaxHeight;
    t.Weight = row.MinWeight <= e.Weight && e.Weight <= row.MaxWeight;
    if (row.AllPurpose) {
        t.Purpose = true;
    } else if (e.Purpose != PurposeType::Work) {
        // For any purpose but work, a section with that purpose is enough; its work field settings
        // are not consulted.
        t.Purpose = HoldsPurpose(row, e.Purpose);
    } else if (const PurposeSection* work = FirstWorkSection(row)) {
        // Without a Work section neither branch assigns Purpose, so it stays false and a working
        // entrant fails the row.
        t.Purpose = work->AllWorkField || ListsWorkField(*work, e.WorkField);
    }
    Log::Info("cond1: {}, cond2: {}, cond3: True, cond4: {}, cond5: {}, cond6: {}, cond7: {}",
              TrueFalse(t.Country), TrueFalse(t.Sex), TrueFalse(t.Age), TrueFalse(t.Height),
              TrueFalse(t.Weight), TrueFalse(t.Purpose));
    return t;
}

// Expects a row that Test refuses. The tests are asked in a fixed order and only the first failure
// is told, so an entrant of the wrong country who is also too young hears about the country alone.
// If every earlier test passed, the purpose is what remains.
std::string CasualRegulation::ExplainConflict(const ChoosedEntrants& row, const ::vk::Entrant& e) {
    if (row.HasOwnWarning()) return row.Warning;
    const RowTests t = Test(row, e);
    if (!t.Country) return Fragment("was_not_from_country") + GetNativeCountryName(row.CountryName());
    if (!t.Sex) return SexFragment(e);
    if (!t.Age) {
        // A failed age test means he is below the minimum or above the maximum, so the second
        // return needs no test of its own. Height and weight below rely on the same reasoning.
        if (e.Age < row.MinAge) {
            std::string text = Fragment("age_was_younger") + std::to_string(row.MinAge);
            LocalizationSystem* texts = LocalizationSystem::GetInstance();
            // The Russian sentence needs the word for years after the number. Without a
            // localization system the suffix is left out.
            if (texts && texts->CurrentLanguageType() == LanguageType::Russian) text += "лет.";
            return text;
        }
        return Fragment("age_was_older") + std::to_string(row.MaxAge);
    }
    if (!t.Height) {
        if (e.Height < row.MinHeight) return Fragment("height_was_shorter") + std::to_string(row.MinHeight);
        return Fragment("height_was_taller") + std::to_string(row.MaxHeight);
    }
    if (!t.Weight) {
        if (e.Weight < row.MinWeight) return Fragment("weight_was_less") + std::to_string(row.MinWeight);
        return Fragment("weight_was_more") + std::to_string(row.MaxWeight);
    }
    // When the row does have a Work section, working as such is admitted and it was his field that
    // failed; otherwise the purpose itself is refused.
    if (e.Purpose == PurposeType::Work && FirstWorkSection(row)) return Fragment("forbidden_workField");
    return Fragment("forbidden_purpose");
}

// Expects a row that fits the entrant. Since all its limits hold for him, each one the row sets
// becomes a part of the text: a row for women from Bost yields the country part, then the sex
// part, joined by a line break and "and".
std::string CasualRegulation::ExplainFit(const ChoosedEntrants& row, const ::vk::Entrant& e) {
    if (row.HasOwnWarning()) return row.Warning;
    std::vector<std::string> parts;
    if (row.CountryName() != "All")
        parts.push_back(Fragment("was_from_country") + GetNativeCountryName(row.CountryName()));
    if (row.Gender != ::vk::Gender::All) parts.push_back(SexFragment(e));
    if (SetsRange(row.MinAge, row.MaxAge))
        parts.push_back(RangeFragment(row.MinAge, row.MaxAge, e.Age, "age_was_older", "age_was_between",
                                      "age_was_younger"));
    if (SetsRange(row.MinHeight, row.MaxHeight))
        parts.push_back(RangeFragment(row.MinHeight, row.MaxHeight, e.Height, "height_was_taller",
                                      "height_was_between", "height_was_shorter"));
    if (SetsRange(row.MinWeight, row.MaxWeight))
        parts.push_back(RangeFragment(row.MinWeight, row.MaxWeight, e.Weight, "weight_was_more",
                                      "weight_was_between", "weight_was_less"));
    if (!row.AllPurpose) {
        if (e.Purpose != PurposeType::Work && HoldsPurpose(row, e.Purpose)) {
            parts.push_back(Fragment("forbidden_purpose"));
        } else if (const PurposeSection* work = FirstWorkSection(row);
                   e.Purpose == PurposeType::Work && work &&
                   (work->AllWorkField || ListsWorkField(*work, e.WorkField))) {
            parts.push_back(Fragment("forbidden_workField"));
        }
    }
    // A row without any limit fits everybody and leaves no particular reason to name.
    if (parts.empty()) return Fragment("entrant_was_not_allowed_to_enter");
    std::string text = parts.front();
    const std::string joiner = "\n" + Fragment("and") + " ";
    for (std::size_t i = 1; i < parts.size(); ++i) text += joiner + parts[i];
    return text;
}

WarningMessage CasualRegulation::CheckDailyRegulation(bool isApproved) {
    const ::vk::Entrant& e = Judged();
    if (IsOnList()) return CheckEntrantListType(isApproved);
    // Stays empty while nothing bans him, which keeps "no ban" apart from a ban whose text happens
    // to be empty.
    std::optional<std::string> banText;
    // A single unallowed row switches the day to this branch, and the only-allowed rows are then
    // not read. The first row that fits decides both the ban and its text.
    if (!_unallowedEntrantsList.empty()) {
        Log::Info("Except");
        for (const auto& row : _unallowedEntrantsList)
            if (Test(row, e).All()) {
                banText = ExplainFit(row, e);
                break;
            }
    } else {
        Log::Info("Custom Alloweed");
        _isBannedList.clear();
        // Without only-allowed rows everybody passes, so a day with both lists empty leaves only
        // the discrepancy check.
        bool passes = _onlyAllowedEntrantsList.empty();
        for (const auto& row : _onlyAllowedEntrantsList) {
            const bool conflicts = !Test(row, e).All();
            _isBannedList.push_back(conflicts);
            if (!conflicts) {
                passes = true;
                break;
            }
        }
        if (!passes) {
            const auto& rows = _onlyAllowedEntrantsList;
            // passes can be false only when the list has rows, so front() exists. It stays the
            // explaining row unless a better one is found.
            const ChoosedEntrants* explaining = &rows.front();
            if (rows.size() > 1) {
                // The row for his own country gives the more useful reason. With rows for Partakna
                // and for Bost from age 18, a 16-year-old from Bost is told about the age, not
                // that he is not from Partakna. A row for all countries is the second choice.
                auto same = std::find_if(rows.begin(), rows.end(), [&](const ChoosedEntrants& r) {
                    return r.CountryName() == e.CountryName;
                });
                auto all = std::find_if(rows.begin(), rows.end(),
                                        [](const ChoosedEntrants& r) { return r.CountryName() == "All"; });
                if (same != rows.end()) {
                    explaining = &*same;
                } else if (all != rows.end()) {
                    explaining = &*all;
                } else {
                    Log::Error(
                        "there is no countryEntrantsList that be common with Entrant.CountryName, designer "
                        "putted "
                        "wrong data on CasualRegulationDay or Entrant");
                }
            }
            banText = ExplainConflict(*explaining, e);
        }
    }
    Log::Info("isBanned: {}", TrueFalse(banText.has_value()));
    if (!banText) return CheckDiscrepancy(isApproved);
    return Ban(*banText, isApproved);
}

}  // namespace vk
