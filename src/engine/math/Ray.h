#pragma once
// A half-line: where it starts and which way it goes (kept unit length).

#include "engine/math/Vector.h"

namespace vk {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace vk
