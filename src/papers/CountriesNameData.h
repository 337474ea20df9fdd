/*
 * Holds sixty plain lists of names and a way to reach them by field name. The object does no
 * drawing or choosing of its own: code either reads a member directly or passes its name to Array,
 * which looks it up through reflection. Field names therefore act as keys, and renaming a member
 * changes what Array and ArrayNames accept.
 */
#pragma once
// The name arrays entrants' names are drawn from: Latin-script first and last names of the six base
// countries, and the Persian-script sets (general, main-story, and the two sea-border sets). Content lives in
// "data/booth/CountriesNameData"; the country tables copy the arrays they use.

#include <string>
#include <string_view>
#include <vector>

#include "core/AssetBaseSingleton.h"

namespace vk {

class CountriesNameData : public AssetBaseSingleton<CountriesNameData> {
public:
    CountriesNameData() = default;
    // Copies every list in full, so changing the copy's lists leaves the original's alone.
    CountriesNameData(const CountriesNameData& other) = default;

    // In the Latin-script set the first names come as male and female pairs by country, and the
    // six last-name lists follow as a block of their own.
    std::vector<std::string> PartaknaMaleFirstName;
    std::vector<std::string> PartaknaFemaleFirstName;
    std::vector<std::string> AlananMaleFirstName;
    std::vector<std::string> AlananFemaleFirstName;
    std::vector<std::string> ArtaguanaMaleFirstName;
    std::vector<std::string> ArtaguanaFemaleFirstName;
    std::vector<std::string> BostMaleFirstName;
    std::vector<std::string> BostFemaleFirstName;
    std::vector<std::string> DenberMaleFirstName;
    std::vector<std::string> DenberFemaleFirstName;
    std::vector<std::string> EziretaMaleFirstName;
    std::vector<std::string> EziretaFemaleFirstName;
    std::vector<std::string> PartaknaLastName;
    std::vector<std::string> AlananLastName;
    std::vector<std::string> ArtaguanaLastName;
    std::vector<std::string> BostLastName;
    std::vector<std::string> DenberLastName;
    std::vector<std::string> EziretaLastName;
    // From here on the lists run in threes: male first names, female first names, last names.
    std::vector<std::string> AlananMaleFirstNamePerfa;
    std::vector<std::string> AlananFemaleFirstNamePerfa;
    std::vector<std::string> AlananLastNamePerfa;
    std::vector<std::string> BostMaleFirstNamePerfa;
    std::vector<std::string> BostFemaleFirstNamePerfa;
    std::vector<std::string> BostLastNamePerfa;
    std::vector<std::string> ArtaguanaMaleFirstNamePerfa;
    std::vector<std::string> ArtaguanaFemaleFirstNamePerfa;
    std::vector<std::string> ArtaguanaLastNamePerfa;
    std::vector<std::string> DenberMaleFirstNamePerfa;
    std::vector<std::string> DenberFemaleFirstNamePerfa;
    std::vector<std::string> DenberLastNamePerfa;
    std::vector<std::string> EziretaMaleFirstNamePerfa;
    std::vector<std::string> EziretaFemaleFirstNamePerfa;
    std::vector<std::string> EziretaLastNamePerfa;
    std::vector<std::string> PartaknaMaleFirstNamePerfa;
    std::vector<std::string> PartaknaFemaleFirstNamePerfa;
    std::vector<std::string> PartaknaLastNamePerfa;
    // Spelling varies within these threes, for example FirstNamesPerfa beside FirstNamePerfa, and
    // Denber_Poland beside Denber_Polan. A key passed to Array must be the exact member name and
    // cannot be put together from a country and a suffix.
    std::vector<std::string> Alanan_GermanMaleFirstNamesPerfa;
    std::vector<std::string> Alanan_GermanFemaleFirstNamePerfa;
    std::vector<std::string> Alanan_GermanLastNamePerfa;
    std::vector<std::string> Bost_RussiaMaleFirstNamePerfa;
    std::vector<std::string> Bost_RussiaFemaleFirstNamePerfa;
    std::vector<std::string> Bost_RussiaLastNamePerfa;
    std::vector<std::string> Artaguana_czechMaleFirstNamePerfa;
    std::vector<std::string> Artaguana_czechFemaleFirstNamePerfa;
    std::vector<std::string> Artaguana_czechLastNamePerfa;
    std::vector<std::string> Denber_PolandMaleFirstNamePerfa;
    std::vector<std::string> Denber_PolanFemaleFirstNamePerfa;
    std::vector<std::string> Denber_PolanLastNamePerfa;
    std::vector<std::string> Ezireta_BelarusMaleFirstNamePerfa;
    std::vector<std::string> Ezireta_BelarusFemaleFirstNamePerfa;
    std::vector<std::string> Ezireta_BelarusLastNamePerfa;
    std::vector<std::string> Partakna_WesternGermanMaleFirstNamePerfa;
    std::vector<std::string> Partakna_WesternGermanFemaleFirstNamePerfa;
    std::vector<std::string> Partakna_WesternGermanLastNamePerfa;
    // These two groups have no Latin-script counterpart in this class.
    std::vector<std::string> ChineseMaleFirstNamePerfa;
    std::vector<std::string> ChineseFemaleFirstNamePerfa;
    std::vector<std::string> ChineseLastNamePerfa;
    std::vector<std::string> AmericanMaleFirstNamePerfa;
    std::vector<std::string> AmericanFemaleFirstNamePerfa;
    std::vector<std::string> AmericanLastNamePerfa;

    // The array registered under that field name, or null when no array field has the name.
    const std::vector<std::string>* Array(std::string_view fieldName) const;
    // Every array field's name, in declaration order.
    static std::vector<std::string> ArrayNames();
};

}  // namespace vk
