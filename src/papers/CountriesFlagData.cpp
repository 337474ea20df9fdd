/*
 * Finds a country's flag, passport icon and passport colour by scanning the asset's rows, and
 * helps the editor fill them. The three getters share one search and return copies, so callers
 * hold nothing that points into the table. While authoring, a story change resets the row's
 * country to the first name in that story's list.
 */
#include "papers/CountriesFlagData.h"

#include "engine/reflect/TypeRegistry.h"
#include "papers/Countries.h"

namespace vk {

using CountryFlag = CountriesFlagData::CountryFlag;
VK_TYPE(CountryFlag, CountryFlag, _mainStoryName, CountryName, FlagSprite, PassportIconSprite, PassportColor);
VK_TYPE(CountriesFlagData, Asset, _countryFlags);

// The editor lists the row's story without switching the running day's active list.
std::vector<std::string> CountriesFlagData::CountryFlag::GetAllCountriesName() const {
    std::vector<std::string> names;
    for (const auto& c : Countries::BuiltInList(_mainStoryName)) names.push_back(c.CountryName);
    return names;
}

void CountriesFlagData::CountryFlag::MainStoryNameValueChanged() {
    const auto names = GetAllCountriesName();
    // The old name is dropped even if the new story lists it too; an empty list clears it, because
    // front() needs an element.
    CountryName = names.empty() ? std::string() : names.front();
}

// The pointer aims into _countryFlags, so it is good only until that vector changes.
const CountriesFlagData::CountryFlag* CountriesFlagData::Find(std::string_view countryName) const {
    for (const auto& row : _countryFlags)
        if (row.CountryName == countryName) return &row;
    return nullptr;
}

std::string CountriesFlagData::GetFlagOf(std::string_view countryName) const {
    if (const auto* row = Find(countryName)) return row->FlagSprite;
    Log::Error("Country Flag Does Not Found, name of country: {}", countryName);
    return {};
}

std::string CountriesFlagData::GetPassportIconOf(std::string_view countryName) const {
    if (const auto* row = Find(countryName)) return row->PassportIconSprite;
    Log::Error("Country pasport icon Does Not Found, name of country: {}", countryName);
    return {};
}

Color CountriesFlagData::GetPassportColorOf(std::string_view countryName) const {
    if (const auto* row = Find(countryName)) return row->PassportColor;
    Log::Error("Country pasport color Does Not Found, name of country: {}", countryName);
    // The same grey a new row starts with, so a missing country looks like a row whose colour was
    // not set.
    return {0.5f, 0.5f, 0.5f, 1.0f};
}

}  // namespace vk
