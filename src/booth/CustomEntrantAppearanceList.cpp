/*
 * Finds the look template for a custom look type by searching the story groups in list order. The
 * pointer handed out leads into the asset's own lists, so it holds only while these stay
 * unchanged.
 */
#include "booth/CustomEntrantAppearanceList.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

using StoryCustomEntrantAppearances = CustomEntrantAppearanceList::StoryCustomEntrantAppearances;
VK_TYPE(CustomEntrantAppearance, CustomEntrantAppearance, CustomEntrantType, AppearanceTemplate);
VK_TYPE(StoryCustomEntrantAppearances, StoryCustomEntrantAppearances, MainStoryName, List);
VK_TYPE(CustomEntrantAppearanceList, Asset, _appearancesList);

const CustomEntrantAppearance* CustomEntrantAppearanceList::FindTemplate(int appearanceId) const {
    for (const auto& group : _appearancesList)
        for (const auto& look : group.List)
            if (static_cast<int>(look.CustomEntrantType) == appearanceId) return &look;
    // insert tells whether the id is new, which limits the warning to the first miss of each type.
    if (_reportedMissing.insert(appearanceId).second)
        Log::Warning(
            "CustomEntrantAppearanceList: no look of type {}; the generated look of the group is shown",
            appearanceId);
    return nullptr;
}

}  // namespace vk
