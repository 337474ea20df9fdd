/*
 * Answers 3D ray casts by testing each registered BoxCollider in turn. Boxes enter and leave the
 * list through Register and Unregister as they are enabled, disabled or destroyed; the list does
 * not own them.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace vk {
namespace {
std::vector<BoxCollider*>& Boxes() {
    static std::vector<BoxCollider*> boxes;
    return boxes;
}
// Registered during static initialisation; a reset then empties the list of its pointers.
const bool g_resetHook = (Engine::AddResetHook([] { Boxes().clear(); }), true);
}  // namespace

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

void Physics::Register(BoxCollider& collider) {
    // A second registration is ignored, so one box cannot give two hits.
    if (std::find(Boxes().begin(), Boxes().end(), &collider) == Boxes().end()) Boxes().push_back(&collider);
}
void Physics::Unregister(BoxCollider& collider) {
    std::erase(Boxes(), &collider);
}

RaycastHit Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    // The list is sorted nearest first, so its front is the closest hit.
    auto all = RaycastAll(ray, maxDistance, layerMask);
    return all.empty() ? RaycastHit{} : all.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (BoxCollider* box : Boxes()) {
        // Objects waiting to be destroyed may still be in the list.
        if (box->IsDestroyRequested() || box->gameObject().IsDestroyRequested()) continue;
        if (!LayerMask::Contains(layerMask, box->gameObject().layer())) continue;
        float distance = 0;
        Vector3 normal;
        if (box->IntersectRay(ray, distance, normal) && distance <= maxDistance)
            hits.push_back({box, ray.GetPoint(distance), normal, distance});
    }
    // Stable, so hits at equal distance stay in registration order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace vk
