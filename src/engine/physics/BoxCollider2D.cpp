/*
 * Supplies a rectangle's corners to the outline cache in Collider2D.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/base/FieldHasher.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(BoxCollider2D, Collider2D, _size);

// Part of the cache key, so a new size rebuilds the outline.
void BoxCollider2D::AddShapeInputs(FieldHasher& h) const {
    h.Add(_size.x).Add(_size.y);
}

Shape2D BoxCollider2D::BuildWorldShape() const {
    Vector2 h = _size * 0.5f;
    return WorldPolygon({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}});
}

}  // namespace vk
