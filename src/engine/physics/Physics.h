#pragma once
// 3D ray casts against the enabled box colliders; no simulation. Hits come nearest first; equal distances
// keep the order in which the colliders were enabled. A ray starting inside a box does not report that box.

#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace vk {

class BoxCollider;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static RaycastHit Raycast(const Ray& ray, float maxDistance = kInfinity,
                              int layerMask = LayerMask::DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = LayerMask::DefaultRaycastLayers);

    static void Register(BoxCollider& collider);
    static void Unregister(BoxCollider& collider);
};

}  // namespace vk
