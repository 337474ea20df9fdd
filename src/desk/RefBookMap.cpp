/*
 * Sets up the map each time the component is enabled: which picture shows and which country name
 * stands at each label. A player story under test takes names from its own country list and
 * returns early, leaving the pictures as they are. Other stories pick a picture, load their
 * country data and then resolve the names by key.
 */
#include "desk/RefBookMap.h"

#include "core/GameConfig.h"
#include "core/RunningMode.h"
#include "desk/DocumentViewParts.h"
#include "desk/RefBookCountriesInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Countries.h"

namespace vk {

VK_TYPE(RefBookMap::CountryMapData, RefBookMap::CountryMapData, Location, UIText);
VK_TYPE(RefBookMap, Component, _mapDefault, _mapTQPerfa, _mapCWPerfa, _countryMapDataList);

void RefBookMap::OnEnable() {
    const RunningMode mode = RunningMode::Current();
    if (mode.IsPlayerStoryUnderTest()) {
        // A label whose place has no country in the list keeps its present text.
        for (const CountryMapData& label : _countryMapDataList)
            if (const CountryInfo* country = ActiveCountryAt(label.Location); country && label.UIText)
                label.UIText->SetText(country->CountryName);
        return;
    }
    // All pictures go off first, so at most the chosen one is on afterwards, whichever was showing
    // before.
    for (const auto* map : {&_mapDefault, &_mapTQPerfa, &_mapCWPerfa})
        if (*map) (*map)->SetActive(false);
    const GameConfig* config = GameConfig::GetInstance();
    const Ref<GameObject>* shown = &_mapDefault;
    // Stories other than these two keep the default picture in that build too.
    if (config && config->ForPerFaMarket) {
        if (mode.StoryName == MainStoryName::TessuqeVirus) shown = &_mapTQPerfa;
        if (mode.StoryName == MainStoryName::Ristova) shown = &_mapCWPerfa;
    }
    if (*shown) (*shown)->SetActive(true);
    // The story's countries; their names and cities are kept among the general texts.
    Countries::LoadMainStoryData(mode.StoryName);
    for (const CountryMapData& label : _countryMapDataList) {
        if (!label.UIText) continue;
        // The search doesn't stop at a match: if a place is listed twice, the later entry's name
        // stays.
        for (const auto& entry : Countries::LocationBaseCountryNameKeyList())
            if (entry.Location == label.Location)
                label.UIText->SetText(paper::GeneralText(entry.CountryNameKey));
    }
}

}  // namespace vk
