#pragma once
// What the achievement rules share about the player's assets.

#include <vector>

#include "economy/PlayerAssetManager.h"

namespace vk {

// Whether any order task has been counted: the order's share of done tasks means nothing before.
inline bool HasOrderTasks(const PlayerAssetManager& assets) {
    return assets.TotalEzicATaskCount() + assets.TotalEzicBTaskCount() > 0;
}

// The entry of a day in a per-day counter; 0 for a day it does not hold.
inline int DayEntry(const std::vector<int>& perDay, int day) {
    return day >= 0 && day < static_cast<int>(perDay.size()) ? perDay[static_cast<std::size_t>(day)] : 0;
}

}  // namespace vk
