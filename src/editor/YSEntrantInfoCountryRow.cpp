/*
 * Fills the row with the country names of the story open in the days panel, in their stored order;
 * without that panel or a story the row gets an empty list.
 */
#include "editor/YSEntrantInfoCountryRow.h"

#include "editor/YSDaysManager.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSEntrantInfoCountryRow, NameListRow, _initCountryIdx);

void YSEntrantInfoCountryRow::UpdateCountriesName() {
    std::vector<std::string> names;
    YSDaysManager* days = YSDaysManager::GetInstance();
    if (const StoryAdvancedCountriesSaveData* countries = days ? days->CountriesData() : nullptr)
        for (const CountryInfo& country : countries->CountriesInfo) names.push_back(country.CountryName);
    SetNames(std::move(names));
}

}  // namespace vk
