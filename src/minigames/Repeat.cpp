/*
 * On the frame of a left press, casts a ray from the main camera through the mouse position and
 * moves this object two units along z if the collider hit belongs to it.
 */
#include "minigames/Repeat.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace vk {

VK_TYPE_NO_FIELDS(Repeat, Component);

void Repeat::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    const Vector3 mouse = Input::mousePosition();
    RaycastHit hit = Physics::Raycast(cam->ScreenPointToRay({mouse.x, mouse.y}));
    if (hit && &hit.collider->gameObject() == &gameObject()) transform().Translate({0, 0, 2});
}

}  // namespace vk
