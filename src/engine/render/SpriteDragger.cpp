/*
 * Moves an object with the pointer by turning screen points into world points at the object's own
 * depth. OnBeginDrag records the offset from the press point, OnDrag applies it while `_dragging`
 * is set, and OnEndDrag clears the flag.
 */
#include "engine/render/SpriteDragger.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

VK_TYPE_NO_FIELDS(SpriteDragger, Component);

bool SpriteDragger::WorldPoint(Vector2 screen, Vector3& out) const {
    Camera* cam = Camera::main();
    if (!cam) return false;
    // Screen z is the distance along the camera's forward axis: the object's own depth.
    float depth = cam->WorldToScreenPoint(transform().position()).z;
    out = cam->ScreenToWorldPoint({screen.x, screen.y, depth});
    return true;
}

void SpriteDragger::OnBeginDrag(PointerEventData& data) {
    Vector3 grab;
    // Without a main camera `_dragging` is not set here, so the OnDrag calls that follow do not
    // start moving the object.
    if (!WorldPoint(data.pressPosition, grab)) return;
    _grabOffset = transform().position() - grab;
    _dragging = true;
    // The offset was taken at the press position; this brings the object up to the current one at
    // once.
    OnDrag(data);
}

void SpriteDragger::OnDrag(PointerEventData& data) {
    Vector3 p;
    if (!_dragging || !WorldPoint(data.position, p)) return;
    Vector3 to = p + _grabOffset;
    // Keeps the object's own z, since under a tilted camera the computed point can have another.
    transform().SetPosition({to.x, to.y, transform().position().z});
}

void SpriteDragger::OnEndDrag(PointerEventData& /*data*/) {
    _dragging = false;
}

SpriteDragger* SpriteDragger::Create(std::string_view name, std::string_view sprite, Vector3 position) {
    GameObject* go = GameObject::Create(std::string(name));
    go->transform().SetPosition(position);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    // Needs the sprite set first, as the size comes from it.
    go->AddComponent<BoxCollider2D>()->SetSize(renderer->size());
    return go->AddComponent<SpriteDragger>();
}

}  // namespace vk
