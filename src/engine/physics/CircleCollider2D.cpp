#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(CircleCollider2D, Collider2D, _radius);

Shape2D CircleCollider2D::WorldShape() const {
    Vector3 scale = transform().lossyScale();
    Vector3 c = transform().TransformPoint(Vector3(_offset));
    return Shape2D::Circle({c.x, c.y}, _radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace vk
