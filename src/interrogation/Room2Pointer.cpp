#include "interrogation/Room2Pointer.h"

#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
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
    Bounds b;
    if (!TryGetRendererBounds(image, b)) return 0;
    return b.max().y - image.transform().position().y;
}

void Room2Pointer::ShowOnlyInsideMask(GameObject& root) {
    for (SpriteRenderer* r : root.GetComponentsInChildren<SpriteRenderer>(true))
        r->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
}

}  // namespace vk
