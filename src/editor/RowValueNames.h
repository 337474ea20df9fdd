#pragma once
// The stepping of an option row through its value names: with wrap at both ends, never onto "None", and
// forward never onto a name the row lists as illegal (backward may land on one).

#include <algorithm>
#include <string>
#include <vector>

namespace vk::rows {

// The index one legal step from `index` in the direction of `step` (+1 or -1), or -1 when no name qualifies.
inline int StepToLegalName(const std::vector<std::string>& names, int index, int step,
                           const std::vector<std::string>& illegalForward) {
    const int count = static_cast<int>(names.size());
    int idx = index;
    for (int tried = 0; tried < count; ++tried) {
        idx = ((idx + step) % count + count) % count;
        const std::string& name = names[static_cast<std::size_t>(idx)];
        if (name == "None") continue;
        if (step > 0 && std::find(illegalForward.begin(), illegalForward.end(), name) != illegalForward.end())
            continue;
        return idx;
    }
    return -1;
}

}  // namespace vk::rows
