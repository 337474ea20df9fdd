#pragma once
// What a 2D query hit. The collider pointer is valid for the current call only; keep a Ref to hold it longer.

#include "engine/math/Vector.h"

namespace vk {

class Collider2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

}  // namespace vk
