/*
 * Finds the passport template for a country by going from its name to its map place, and from the
 * place to a template. A load must come first, because it fills the list that the search reads.
 */
#include "papers/PassportTemplateObjList.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Countries.h"

namespace vk {

VK_TYPE(PassportTemplateObj, PassportTemplateObj, CountryLocation, OnDeskTemplateObj, InCheckingTemplateObj);
VK_TYPE(PassportTemplateObjList, Asset, _commonPassport, _mainStoryList);

void PassportTemplateObjList::LoadMainStoryData(MainStoryName story) {
    Countries::LoadMainStoryData(story);
    _list = _mainStoryList;
}

// The countries argument is ignored, since the templates depend on the place alone.
void PassportTemplateObjList::LoadYSData(const StoryAdvancedCountriesSaveData&) {
    _list = _mainStoryList;
}

// The result points into _list, so it must not be kept across another load, which replaces the
// contents.
const PassportTemplateObj* PassportTemplateObjList::FindByCountryName(std::string_view countryName) const {
    for (const auto& c : Countries::CountryInfoList()) {
        if (c.CountryName != countryName) continue;
        for (const auto& t : _list)
            if (static_cast<int>(t.CountryLocation) == c.Location) return &t;
        // The country is known but its place has no template, so the search ends here without
        // reaching the error below.
        return nullptr;
    }
    Log::Error("PassportTemplateObjList: '{}' is not in the active country list", countryName);
    throw std::invalid_argument("PassportTemplateObjList: unknown country " + std::string(countryName));
}

}  // namespace vk
