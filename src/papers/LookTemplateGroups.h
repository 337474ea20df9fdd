#pragma once
// The day's look templates as the picture discrepancies see them: how many looks each look group has (index =
// EntrantAppearanceGroup value). The day manager fills it from its look-template groups.

#include <cstddef>
#include <vector>

namespace vk {

struct LookTemplateGroups {
    std::vector<int> CountPerGroup;

    // 0 for a group the list does not hold.
    int Count(int group) const {
        if (group < 0 || static_cast<std::size_t>(group) >= CountPerGroup.size()) return 0;
        return CountPerGroup[static_cast<std::size_t>(group)];
    }
};

}  // namespace vk
