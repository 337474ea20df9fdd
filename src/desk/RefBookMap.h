#pragma once
// The reference book's map: the picture of the running story (the Persian-market build has its own two) and
// the country names at their places.

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/WorldTextRenderer.h"
#include "papers/CountryInfo.h"

namespace vk {

class RefBookMap : public Component {
    VK_REFLECTABLE;

public:
    struct CountryMapData {
        CountryLocation Location = CountryLocation::None;
        Ref<WorldTextRenderer> UIText;
    };

    RefBookMap() = default;
    RefBookMap(const RefBookMap&) = default;

protected:
    void OnEnable() override;

private:
    Ref<GameObject> _mapDefault;
    Ref<GameObject> _mapTQPerfa;
    Ref<GameObject> _mapCWPerfa;
    std::vector<CountryMapData> _countryMapDataList;
};

}  // namespace vk
