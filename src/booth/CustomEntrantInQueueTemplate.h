#pragma once
// A scripted walker of the outside queue: on that 0-based day, at that place in the queue (0 = front), this
// walker template stands in place of the day's ordinary walker.

#include "engine/assets/Prefab.h"
#include "engine/object/Ref.h"

namespace vk {

struct CustomEntrantInQueueTemplate {
    int Day = 0;
    int NumberInQueue = 0;
    Ref<Prefab> Template;
};

}  // namespace vk
