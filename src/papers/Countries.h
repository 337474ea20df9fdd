#pragma once
// The game's countries: a fixed list per story (states, map places, name arrays) and the active list of the
// running booth day, from which entrants' countries, states and names are drawn. The tables are built on
// first use in each engine run from the name data asset, and dropped when the run ends.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/MainStoryName.h"
#include "engine/base/Random.h"
#include "papers/CountryInfo.h"
#include "papers/EntrantEnums.h"
#include "papers/StorySaveData.h"

namespace vk {

class Countries {
public:
    enum class InternalCountryName : int { Alanan = 0 };
    enum class ForeignCountriesName : int { Partakna = 1, Artaguana = 2, Bost = 3, Denber = 4, Ezireta = 5 };
    struct AlananState {
        static constexpr std::string_view ALTAI = "ALTAI";  // a home state a daily rule singles out
    };
    struct LocationBaseCountryNameKey {
        CountryLocation Location = CountryLocation::None;
        std::string CountryNameKey;  // localization key of the map label
    };

    // A player story names at most this many countries: one set of Latin name arrays each.
    static constexpr std::size_t MaxPlayerStoryCountries = 6;

    // The active list; empty until a list is selected.
    static const std::vector<CountryInfo>& CountryInfoList();
    static const std::vector<CountryInfo>& CasualCountryInfoList();
    static const std::vector<CountryInfo>& MainStoryCountryInfoList();
    static const std::vector<CountryInfo>& CountryInfoList_Vaccination();
    static const std::vector<CountryInfo>& CountryInfoList_StraitofKelvora();
    static const std::vector<LocationBaseCountryNameKey>& LocationBaseCountryNameKeyList();
    // The built-in list a story selects (Casual, Endless, Common: casual; TessuqeVirus: vaccination;
    // StraitofKelvora: sea-border; anything else: main story).
    static const std::vector<CountryInfo>& BuiltInList(MainStoryName story);
    // The Latin-script arrays of Alanan, Artaguana, Bost, Denber, Ezireta, Partakna, by position.
    static const std::vector<std::vector<std::string>>& CountriesMaleFirstName();
    static const std::vector<std::vector<std::string>>& CountriesFemaleFirstName();
    static const std::vector<std::vector<std::string>>& CountriesLastName();

    static void LoadMainStoryData(MainStoryName story);
    // A new active list from the player story's countries: location = index, the first is home, Latin name
    // arrays by position. Countries past the sixth are reported and left out.
    static void LoadYSData(const StoryAdvancedCountriesSaveData& countries);

    static const CountryInfo* GetMainCountry();  // null when the active list has no home entry
    static std::vector<const CountryInfo*> GetForeignCountries();
    static std::vector<std::string> GetForeignCountryNames();
    // Throws std::invalid_argument when the active list has no foreign country.
    static const CountryInfo& GetRandomForeignCountry();
    static std::string GetRandomCountryName();  // the home country included
    // The record's own list. Throw std::invalid_argument for a name the active list does not hold.
    static const std::vector<std::string>& GetStatesByCountry(std::string_view countryName);
    static std::string GetRandomStateByCountry(std::string_view countryName);
    // "First Last", each lower-cased and then capitalised; the last name is drawn first. The arrays follow
    // the language that is current at the draw. Throws std::invalid_argument for Sex None or an unknown
    // country.
    static std::string GetRandomName(Sex sex, std::string_view countryName);

    template <typename T>
    static const T& GetRandomData(const std::vector<T>& list) {
        if (list.empty()) throw std::invalid_argument("Countries.GetRandomData: the list is empty");
        return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
    }

    // Lower-cases the whole text, then upper-cases its first letter (Latin letters; other scripts unchanged).
    static std::string CapitaliseName(std::string_view name);
};

}  // namespace vk
