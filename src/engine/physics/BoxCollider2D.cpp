#include "engine/physics/BoxCollider2D.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(BoxCollider2D, Collider2D, _size);

Shape2D BoxCollider2D::WorldShape() const {
    Vector2 h = _size * 0.5f;
    return WorldPolygon({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}});
}

}  // namespace vk
