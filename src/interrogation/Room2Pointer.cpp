/*
 * Finds the object whose 2D collider lies under the mouse and measures and layers pictures through
 * their renderers. PressedObject only puts a button check in front of ObjectUnderPointer, so both
 * pick the camera and the hit in the same way, and nothing is kept between calls.
 */
#include "interrogation/Room2Pointer.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

GameObject* Room2Pointer::ObjectUnderPointer(Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) return nullptr;
    Vector3 mouse = Input::mousePosition();
    Vector3 world = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    Collider2D* hit = Physics2D::OverlapPoint({world.x, world.y});
    return hit ? &hit->gameObject() : nullptr;
}

GameObject* Room2Pointer::PressedObject(Camera* camera) {
    if (!Input::GetMouseButtonDown(0)) return nullptr;
    return ObjectUnderPointer(camera);
}

float Room2Pointer::GetTopAndPivotDifferent(const GameObject& image) {
    // Inactive parts count too: a picture is placed while the row that shows it may still be hidden.
    bool any = false;
    float top = 0;
    for (const Renderer* r : image.GetComponentsInChildren<Renderer>(true)) {
        if (!r->enabled()) continue;
        const float edge = r->bounds().max().y;
        // The first edge replaces the starting 0 instead of competing with it. For a picture
        // wholly below y = 0 with edges at -3 and -5 the top is -3; with its own y at -4 the
        // result is 1.
        top = any ? std::max(top, edge) : edge;
        any = true;
    }
    return any ? top - image.transform().position().y : 0;
}

void Room2Pointer::DrawOverFrame(GameObject& picture, const Renderer* frame) {
    if (!frame) return;
    // An existing group is reused, so placing the same picture again only updates its layer and
    // order.
    SortingGroup* group = picture.GetComponent<SortingGroup>();
    if (!group) group = picture.AddComponent<SortingGroup>();
    group->SetSortingLayerName(frame->sortingLayerName());
    group->SetSortingOrder(frame->sortingOrder() + 1);
}

void Room2Pointer::ShowOnlyInsideMask(GameObject& root) {
    for (SpriteRenderer* r : root.GetComponentsInChildren<SpriteRenderer>(true))
        r->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
}

}  // namespace vk
