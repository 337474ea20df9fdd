#pragma once
// The sea-border chapter's countries; a value's name is the country's name in the chapter's country list.

#include <array>
#include <string_view>

namespace vk {

enum class StraitofKelvoraCountry : int {
    Iran = 10,
    SoudiArabia = 20,
    China = 30,
    UnitedStates = 40,
    Oman = 50,
    Qatar = 60,
    Kuwait = 70,
    Iraq = 80,
    UnitedArabEmirates = 90,
    Bahrain = 100,
    India = 110,
    Pakistan = 120,
    Russia = 130,
    Turkey = 140,
    Japan = 150,
    Germany = 160,
    UnitedKingdom = 170,
    None = 100000,
};

// Every value but None, in ascending order.
inline constexpr std::array kStraitofKelvoraCountryValues = {
    StraitofKelvoraCountry::Iran,
    StraitofKelvoraCountry::SoudiArabia,
    StraitofKelvoraCountry::China,
    StraitofKelvoraCountry::UnitedStates,
    StraitofKelvoraCountry::Oman,
    StraitofKelvoraCountry::Qatar,
    StraitofKelvoraCountry::Kuwait,
    StraitofKelvoraCountry::Iraq,
    StraitofKelvoraCountry::UnitedArabEmirates,
    StraitofKelvoraCountry::Bahrain,
    StraitofKelvoraCountry::India,
    StraitofKelvoraCountry::Pakistan,
    StraitofKelvoraCountry::Russia,
    StraitofKelvoraCountry::Turkey,
    StraitofKelvoraCountry::Japan,
    StraitofKelvoraCountry::Germany,
    StraitofKelvoraCountry::UnitedKingdom,
};

// The value's name ("None" for None, "" for a number that is no value).
std::string_view StraitofKelvoraCountryName(StraitofKelvoraCountry country);

}  // namespace vk
