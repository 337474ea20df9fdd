#pragma once
// Passport templates by map place (countries of different stories on one place share a passport), and the
// common passport of the sea-border chapter.

#include <string>
#include <string_view>
#include <vector>

#include "core/MainStoryName.h"
#include "engine/assets/Asset.h"
#include "papers/CountryLocation.h"
#include "papers/StorySaveData.h"

namespace vk {

struct PassportTemplateObj {
    ::vk::CountryLocation CountryLocation = ::vk::CountryLocation::None;
    std::string OnDeskTemplateObj;
    std::string InCheckingTemplateObj;
};

class PassportTemplateObjList : public Asset {
public:
    std::vector<PassportTemplateObj> _list;  // the list in use; each load sets it
    PassportTemplateObj _commonPassport;
    std::vector<PassportTemplateObj> _mainStoryList;  // one per map place

    // Makes the story's country list active and uses the main-story templates (the menu's story is passed in
    // until the scene-data holder exists).
    void LoadMainStoryData(MainStoryName story);
    // A player story under test: the main-story templates; its countries are already active.
    void LoadYSData(const StoryAdvancedCountriesSaveData& countries);
    // The template of the country's map place in the list in use, or null when the place has none. Throws
    // std::invalid_argument (and logs) for a name the active country list does not hold.
    const PassportTemplateObj* FindByCountryName(std::string_view countryName) const;
    const PassportTemplateObj& GetCommonPassport() const { return _commonPassport; }
};

}  // namespace vk
