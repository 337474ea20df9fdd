#pragma once
// Maps a scripted person's custom look type to the template of that look. Templates are prefab paths.

#include <stdexcept>
#include <string>
#include <vector>

#include "booth/CustomApearnceType.h"
#include "core/MainStoryName.h"
#include "engine/assets/Asset.h"

namespace vk {

struct CustomEntrantAppearance {
    CustomApearnceType CustomEntrantType = CustomApearnceType::None;
    std::string AppearanceTemplate;  // prefab path
};

class CustomEntrantAppearanceList : public Asset {
public:
    struct StoryCustomEntrantAppearances {
        ::vk::MainStoryName MainStoryName =
            ::vk::MainStoryName::Ristova;  // a designer grouping; lookups ignore it
        std::vector<CustomEntrantAppearance> List;
    };

    std::vector<StoryCustomEntrantAppearances> _appearancesList;

    // The first look of that type in the first group holding one. Throws std::invalid_argument (and logs)
    // when no group holds it: the designer data must cover every look that content asks for.
    const CustomEntrantAppearance& FindTemplate(int appearanceId) const;
};

}  // namespace vk
