/*
 * Supplies a point-list outline to the collider base: as a world polygon, and as the count and
 * coordinates that feed its hash.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/base/FieldHasher.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(PolygonCollider2D, Collider2D, _points);

void PolygonCollider2D::AddShapeInputs(FieldHasher& h) const {
    h.Add(_points.size());
    for (Vector2 p : _points) h.Add(p.x).Add(p.y);
}

Shape2D PolygonCollider2D::BuildWorldShape() const {
    return WorldPolygon(_points);
}

}  // namespace vk
