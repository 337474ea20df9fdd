#pragma once
// What a 3D ray hit. The collider pointer is valid for the current call only.

#include "engine/math/Vector.h"

namespace vk {

class BoxCollider;
class Transform;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

}  // namespace vk
