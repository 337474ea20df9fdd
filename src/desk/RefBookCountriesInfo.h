#pragma once
// The reference book's country pages: each entry names the country at one place of the map and lists its
// cities.

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/WorldTextRenderer.h"
#include "papers/CountryInfo.h"

namespace vk {

class RefBookCountriesInfo : public Component {
    VK_REFLECTABLE;

public:
    struct CountryData {
        CountryLocation Location = CountryLocation::None;
        std::string CountryNameKey;
        std::string CitiesNameKey;
        Ref<WorldTextRenderer> CountryName;
        Ref<WorldTextRenderer> StatesName;
    };

    RefBookCountriesInfo() = default;
    RefBookCountriesInfo(const RefBookCountriesInfo&) = default;

    void SetTexts();

private:
    std::vector<CountryData> _countryDataList;
};

// The active country at a place of the map, or null.
const CountryInfo* ActiveCountryAt(CountryLocation location);

}  // namespace vk
