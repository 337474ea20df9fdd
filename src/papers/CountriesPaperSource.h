#pragma once
// The papers' view of the country tables: names, foreign countries and the home country of the active list.
// Countries installs it whenever it makes a list active (a story's day set-up, a player story), so the papers
// of a run read the same list the entrants were drawn from. Tests that need fixed answers install their own
// source after that.

#include <string>
#include <vector>

#include "papers/PaperCountries.h"

namespace vk {

class CountriesPaperSource : public IPaperCountrySource {
public:
    // Throws std::invalid_argument for Sex None or a country the active list does not hold, as the tables do.
    std::string GetRandomName(Sex sex, const std::string& countryName) override;
    std::vector<std::string> GetForeignCountryNames() override;
    // Empty, with an error, when the active list has no home country.
    std::string GetMainCountryName() override;

    // Makes the country tables the papers' source, replacing any other.
    static void Install();
};

}  // namespace vk
