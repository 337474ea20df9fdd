/*
 * Ties each country value to text in two ways: a registration that gives every value but None a
 * description key, and a switch that turns a value back into its bare name. Both lists are kept by
 * hand, so a new country has to be added to each of them as well as to the enum and the header's
 * array. Spellings such as SoudiArabia act as data and must stay exactly as they are.
 */
#include "papers/StraitofKelvoraCountry.h"

#include "engine/reflect/EnumRegistry.h"

namespace vk {

// Rules and ship data write the countries by name; each name's text in the chapter's table is its
// description.
VK_ENUM(StraitofKelvoraCountry, (Iran, "countryName/Iran"), (SoudiArabia, "countryName/SoudiArabia"),
        (China, "countryName/China"), (UnitedStates, "countryName/UnitedStates"), (Oman, "countryName/Oman"),
        (Qatar, "countryName/Qatar"), (Kuwait, "countryName/Kuwait"), (Iraq, "countryName/Iraq"),
        (UnitedArabEmirates, "countryName/UnitedArabEmirates"), (Bahrain, "countryName/Bahrain"),
        (India, "countryName/India"), (Pakistan, "countryName/Pakistan"), (Russia, "countryName/Russia"),
        (Turkey, "countryName/Turkey"), (Japan, "countryName/Japan"), (Germany, "countryName/Germany"),
        (UnitedKingdom, "countryName/UnitedKingdom"), None);

// The numbers run in tens up to 170 and then jump to 100000, so they cannot serve as array
// indexes. The returned views point at string literals and stay valid for the whole run.
std::string_view StraitofKelvoraCountryName(StraitofKelvoraCountry country) {
    switch (country) {
        case StraitofKelvoraCountry::Iran:
            return "Iran";
        case StraitofKelvoraCountry::SoudiArabia:
            return "SoudiArabia";
        case StraitofKelvoraCountry::China:
            return "China";
        case StraitofKelvoraCountry::UnitedStates:
            return "UnitedStates";
        case StraitofKelvoraCountry::Oman:
            return "Oman";
        case StraitofKelvoraCountry::Qatar:
            return "Qatar";
        case StraitofKelvoraCountry::Kuwait:
            return "Kuwait";
        case StraitofKelvoraCountry::Iraq:
            return "Iraq";
        case StraitofKelvoraCountry::UnitedArabEmirates:
            return "UnitedArabEmirates";
        case StraitofKelvoraCountry::Bahrain:
            return "Bahrain";
        case StraitofKelvoraCountry::India:
            return "India";
        case StraitofKelvoraCountry::Pakistan:
            return "Pakistan";
        case StraitofKelvoraCountry::Russia:
            return "Russia";
        case StraitofKelvoraCountry::Turkey:
            return "Turkey";
        case StraitofKelvoraCountry::Japan:
            return "Japan";
        case StraitofKelvoraCountry::Germany:
            return "Germany";
        case StraitofKelvoraCountry::UnitedKingdom:
            return "UnitedKingdom";
        case StraitofKelvoraCountry::None:
            return "None";
    }
    // Reached only by a number cast to the enum that matches no case, such as 15.
    return {};
}

}  // namespace vk
