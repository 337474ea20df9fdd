#pragma once
// Lets the pointer drag its object across the world: the event system hands it the drags that begin on the
// object's 2D collider (through the main camera's ray), and the object follows the pointer, keeping the
// offset from where it was grabbed and its depth.

#include <string_view>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"

namespace vk {

class SpriteDragger : public Component,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
public:
    SpriteDragger() = default;
    SpriteDragger(const SpriteDragger&) = default;

    bool dragging() const { return _dragging; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    // An object showing `sprite` at `position` with a box collider the size of the sprite, draggable.
    static SpriteDragger* Create(std::string_view name, std::string_view sprite, Vector3 position);

private:
    // The world point under a screen point at the object's depth; false without a main camera.
    bool WorldPoint(Vector2 screen, Vector3& out) const;

    Vector3 _grabOffset;
    bool _dragging = false;
};

}  // namespace vk
