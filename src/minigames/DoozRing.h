#pragma once
// The eight spots that mark one ring's points on the morris board, point 0 first.

#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace vk {

struct DoozRing {
    std::vector<Ref<Transform>> spot;
};

}  // namespace vk
