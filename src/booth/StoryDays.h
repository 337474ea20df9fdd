#pragma once
// The day scripts of one story or mode as designer data. The booth's StoryContainer copies them when the game
// scene wakes, since the day manager writes into its scripts while a day runs; the asset itself is never
// changed.

#include <vector>

#include "contracts/DayContainer.h"
#include "engine/assets/Asset.h"

namespace vk {

class StoryDays : public Asset {
public:
    std::vector<DayContainer> DayContainers;
};

}  // namespace vk
