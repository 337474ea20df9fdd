#pragma once
// The day scripts of one story or mode, on a scene object of the booth.

#include <vector>

#include "booth/DayContainer.h"
#include "engine/object/Component.h"

namespace vk {

class StoryContainer : public Component {
public:
    std::vector<DayContainer> DayContainers;
};

}  // namespace vk
