#pragma once
// A half-line: where it starts and the unit direction it runs in.

#include "engine/math/Vector.h"

namespace vk {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace vk
