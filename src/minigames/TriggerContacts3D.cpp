/*
 * Finds new contacts by comparing world boxes with the set kept from the previous call, so each
 * trigger needs its own instance. A separate ray query finds the object at a point.
 */
#include "minigames/TriggerContacts3D.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace vk {

namespace {

bool Overlap(const Bounds& a, const Bounds& b) {
    // Strict comparison keeps boxes that only share a face apart: with extents of 0.5 each and
    // centres one unit apart, 1 < 1 is false.
    return std::fabs(a.center.x - b.center.x) < a.extents.x + b.extents.x &&
           std::fabs(a.center.y - b.center.y) < a.extents.y + b.extents.y &&
           std::fabs(a.center.z - b.center.z) < a.extents.z + b.extents.z;
}

}  // namespace

std::vector<BoxCollider*> TriggerContacts3D::Entered(const BoxCollider& trigger) {
    std::set<const BoxCollider*> now;
    std::vector<BoxCollider*> entered;
    const Bounds mine = trigger.bounds();
    for (BoxCollider* other : FindObjectsByType<BoxCollider>()) {
        if (&other->gameObject() == &trigger.gameObject() || !other->enabled()) continue;
        if (!Overlap(mine, other->bounds())) continue;
        now.insert(other);
        if (!_touching.count(other)) entered.push_back(other);
    }
    // Replacing the whole set also forgets boxes that have left or been disabled, so they count as
    // entered when they return.
    _touching = std::move(now);
    return entered;
}

GameObject* MazeHitAt(float x, float y, float z, float lift) {
    RaycastHit hit = Physics::Raycast(Ray{{x, y, z - lift}, {0, 0, 1}});
    return hit ? &hit.transform()->gameObject() : nullptr;
}

}  // namespace vk
