#include "engine/physics/PolygonCollider2D.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(PolygonCollider2D, Collider2D, _points);

Shape2D PolygonCollider2D::WorldShape() const {
    return WorldPolygon(_points);
}

}  // namespace vk
