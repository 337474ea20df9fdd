/*
 * Fills the labels of the sheet when the component is enabled: a duty figure for each category
 * row, then one block of text for the day's route rules. OnEnable looks up the rule through the
 * game manager and hands it to the static RouteLines, which builds the text without touching the
 * component and accepts null. The labels are written in OnEnable alone, so a rule that changes
 * while the sheet is enabled shows at the next enable.
 */
#include "desk/DutyRefSheet.h"

#include <cmath>

#include <fmt/format.h>

#include "booth/MyGameManager.h"
#include "contracts/DayContainer.h"
#include "core/EnumHelper.h"
#include "core/TextArgs.h"
#include "desk/CargoItemData.h"
#include "desk/DocumentViewParts.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/WorldTextRenderer.h"
#include "papers/StraitofKelvoraCountry.h"

namespace vk {

VK_TYPE(DutyRefSheet::CategoryDutyViewData, DutyRefSheet::CategoryDutyViewData, Category, DutyTM);
VK_TYPE(DutyRefSheet, Component, _categoryDutyViewDatas, _routeRowsTM);

namespace {

constexpr const char* kAnyCountryKey = "desk/duty/any_country";
constexpr const char* kRouteRowKey = "desk/duty/route_row";
constexpr const char* kNoRouteRuleKey = "desk/duty/no_route_rule";

// The `all` flag wins over the list. A country without a description key is skipped, so a list
// with no nameable country gives an empty string, which makes RouteLines drop the row.
std::string CountriesText(bool all, const std::vector<StraitofKelvoraCountry>& countries) {
    if (all) return paper::GeneralText(kAnyCountryKey);
    std::string text;
    for (StraitofKelvoraCountry country : countries) {
        auto key = EnumHelper::GetDescriptionFromString<StraitofKelvoraCountry>(
            std::string(StraitofKelvoraCountryName(country)));
        if (!key) continue;
        if (!text.empty()) text += ", ";
        text += paper::StoryText(MainStoryName::StraitofKelvora, *key);
    }
    return text;
}

// "2", or "1.5" for a coefficient with a fraction, in the language's digits.
std::string CoefficientText(float coef) {
    // Only a whole number equals its truncation: 2.0 gives "2" and 1.5 gives "1.5", while 2.04
    // goes through the one-decimal format and gives "2.0".
    const float whole = std::trunc(coef);
    std::string text =
        coef == whole ? fmt::format("{}", static_cast<int>(whole)) : fmt::format("{:.1f}", coef);
    return paper::Native(text);
}

}  // namespace

std::string DutyRefSheet::RouteLines(const TodayCountriesDuty* duty) {
    std::string lines;
    if (duty) {
        for (const CountryDuty& row : duty->_countryDuties) {
            const std::string from = CountriesText(row.AllSourceCountry, row.SourceCountries);
            const std::string to = CountriesText(row.AllDestCountry, row.DestCountries);
            if (from.empty() || to.empty()) continue;  // a row with an empty side matches no ship
            std::string line = paper::GeneralText(kRouteRowKey);
            ReplaceTextArgs(line, {from, to, CoefficientText(row.ExtraCoef)});
            if (!lines.empty()) lines += "\n";
            lines += line;
        }
    }
    // Covers a null rule, a rule without rows and a rule whose rows were all skipped.
    return lines.empty() ? paper::GeneralText(kNoRouteRuleKey) : lines;
}

void DutyRefSheet::OnEnable() {
    for (const auto& row : _categoryDutyViewDatas)
        if (row.DutyTM) row.DutyTM->SetText(std::to_string(CargoItemData::GetDutyBasedOnCat(row.Category)));
    if (!_routeRowsTM) return;
    const TodayCountriesDuty* duty = nullptr;
    // Any link may be absent: no manager, no day, a day without a rule, or a rule of another type,
    // for which the cast yields null. The no-rule text then shows.
    if (const MyGameManager* game = MyGameManager::GetInstance())
        if (const DayContainer* day = game->DayContainer(); day && day->HasTodayCountriesDuty)
            duty = dynamic_cast<const TodayCountriesDuty*>(day->TodayCountriesDuty.Get());
    _routeRowsTM->SetText(RouteLines(duty));
}

}  // namespace vk
