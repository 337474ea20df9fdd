#pragma once
// Maps a scripted person's custom look type to the template of that look. Templates are prefab paths.

#include <set>
#include <string>
#include <vector>

#include "core/MainStoryName.h"
#include "engine/assets/Asset.h"
#include "papers/CustomApearnceType.h"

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

    // The first look of that type in the first group holding one; null when no group holds it (one warning
    // per look type and run): the entrant then shows the generated look of his group.
    const CustomEntrantAppearance* FindTemplate(int appearanceId) const;

private:
    mutable std::set<int> _reportedMissing;
};

}  // namespace vk
