#pragma once
// Each country's flag, passport icon and passport colour, for passports, shipping bills, bodies and ships.

#include <string>
#include <string_view>
#include <vector>

#include "core/AssetBaseSingleton.h"
#include "core/MainStoryName.h"
#include "engine/math/Color.h"

namespace vk {

class CountriesFlagData : public AssetBaseSingleton<CountriesFlagData> {
public:
    struct CountryFlag {
        MainStoryName _mainStoryName = MainStoryName::Ristova;  // the story whose names the editor offers
        std::string CountryName;
        // Sprite references ("sprites/flags#Alanan"); sprites are resolved by the renderer.
        std::string FlagSprite;
        std::string PassportIconSprite;
        Color PassportColor{0.5f, 0.5f, 0.5f, 1.0f};

        // Authoring aids: the names of the row's story list, and the row's country after a story change.
        std::vector<std::string> GetAllCountriesName() const;
        void MainStoryNameValueChanged();
    };

    CountriesFlagData() = default;
    CountriesFlagData(const CountriesFlagData&) = default;

    std::vector<CountryFlag> _countryFlags;

    // The first row with exactly that name; none logs an error and gives an empty sprite (grey for the
    // colour).
    std::string GetFlagOf(std::string_view countryName) const;
    std::string GetPassportIconOf(std::string_view countryName) const;
    Color GetPassportColorOf(std::string_view countryName) const;

private:
    const CountryFlag* Find(std::string_view countryName) const;
};

}  // namespace vk
