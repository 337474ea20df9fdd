/*
 * Writes the country names and city lists of the reference book's pages from one of two sources.
 * For a player story under test, ActiveCountryAt finds the country at the entry's place and its
 * own strings are shown. Otherwise the story's country data is loaded first and the entry's two
 * keys are looked up as general texts.
 */
#include "desk/RefBookCountriesInfo.h"

#include "core/RunningMode.h"
#include "desk/DocumentViewParts.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Countries.h"

namespace vk {

VK_TYPE(RefBookCountriesInfo::CountryData, RefBookCountriesInfo::CountryData, Location, CountryNameKey,
        CitiesNameKey, CountryName, StatesName);
VK_TYPE(RefBookCountriesInfo, Component, _countryDataList);

const CountryInfo* ActiveCountryAt(CountryLocation location) {
    // The first match wins if two countries carry the same place.
    for (const CountryInfo& c : Countries::CountryInfoList())
        if (c.Location == static_cast<int>(location)) return &c;
    return nullptr;
}

namespace {
void Set(const Ref<WorldTextRenderer>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void RefBookCountriesInfo::SetTexts() {
    const RunningMode mode = RunningMode::Current();
    if (mode.IsPlayerStoryUnderTest()) {
        // The player's own countries, by their place on the map.
        for (const CountryData& entry : _countryDataList) {
            const CountryInfo* country = ActiveCountryAt(entry.Location);
            if (!country) {
                // This entry's texts keep what they showed before; the remaining entries are still
                // filled.
                Log::Error("[RefBook] no country of the story at place {}", EnumName(entry.Location));
                continue;
            }
            std::string states;
            // The break goes in before a state, not after it, so two states give two lines with no
            // empty one at the end.
            for (const auto& s : country->States) states += (states.empty() ? "" : "\n") + s;
            Set(entry.CountryName, country->CountryName);
            Set(entry.StatesName, states);
        }
        return;
    }
    // The story's countries; their names and cities are kept among the general texts.
    Countries::LoadMainStoryData(mode.StoryName);
    for (const CountryData& entry : _countryDataList) {
        Set(entry.CountryName, paper::GeneralText(entry.CountryNameKey));
        Set(entry.StatesName, paper::GeneralText(entry.CitiesNameKey));
    }
}

}  // namespace vk
