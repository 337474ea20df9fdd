/*
 * Builds a diplomat's authorization either from the fixed designer list or by drawing countries at
 * random. The random list starts with the home country and the diplomat's own, then takes further
 * names from a shrinking pool of foreign countries.
 */
#include "papers/DiplomaticAuthorizationGenerator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/PaperCountries.h"

namespace vk {

VK_TYPE(DiplomaticAuthorizationGenerator, Asset, _defaultCountryNameList, _hasRandomCountries,
        _minCountryCount, _maxCountryCount);

std::unique_ptr<DiplomaticAuthorization> DiplomaticAuthorizationGenerator::Generate(
    const std::string& name, const std::string& code, const std::string& countryName, bool givenLater) {
    auto paper = std::make_unique<DiplomaticAuthorization>();
    paper->GivenLater = givenLater;
    paper->Name = name;
    paper->Code = code;
    if (!_hasRandomCountries) {
        // The fixed list is used as it stands, so the diplomat's own country is on it only if the
        // designer put it there.
        paper->CountryNameList = _defaultCountryNameList;
        return paper;
    }
    auto pool = PaperCountries::GetForeignCountryNames();
    // His own country is added separately below, so it leaves the pool to keep it from being drawn
    // again.
    pool.erase(std::remove(pool.begin(), pool.end(), countryName), pool.end());
    paper->CountryNameList = {PaperCountries::GetMainCountryName(), countryName};
    // The settings count the whole list, so the two names already on it are subtracted; the upper
    // bound is exclusive. With 2 and 4 this is Range(0, 3), giving 0 to 2 extras and 2 to 4
    // countries in all.
    const int extra = Random::Range(_minCountryCount - 2, _maxCountryCount - 1);
    for (int i = 0; i < extra; ++i) {
        // Too few foreign countries for the settings: the list stays shorter rather than repeat a name.
        if (pool.empty()) {
            Log::Error("Only {} foreign countries besides {} to accredit a diplomat to; {} were asked for", i,
                       countryName, extra);
            break;
        }
        const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())));
        paper->CountryNameList.push_back(pool[pick]);
        // Taking the drawn entry out keeps a later turn from picking it again.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return paper;
}

}  // namespace vk
