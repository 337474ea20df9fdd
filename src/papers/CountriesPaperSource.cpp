/*
 * Passes the papers' questions on to the country tables at the moment of each call and stores
 * nothing, so the answers follow whichever list is active then.
 */
#include "papers/CountriesPaperSource.h"

#include <memory>

#include "engine/base/Log.h"
#include "papers/Countries.h"

namespace vk {

std::string CountriesPaperSource::GetRandomName(Sex sex, const std::string& countryName) {
    return Countries::GetRandomName(sex, countryName);
}

std::vector<std::string> CountriesPaperSource::GetForeignCountryNames() {
    return Countries::GetForeignCountryNames();
}

std::string CountriesPaperSource::GetMainCountryName() {
    // Having no home country is reported here, and the paper gets an empty name instead of a null
    // dereference.
    if (const CountryInfo* home = Countries::GetMainCountry()) return home->CountryName;
    Log::Error("The active country list has no home country; papers name none");
    return {};
}

void CountriesPaperSource::Install() {
    // The source has no state, so replacing an earlier instance loses nothing.
    PaperCountries::SetSource(std::make_shared<CountriesPaperSource>());
}

}  // namespace vk
