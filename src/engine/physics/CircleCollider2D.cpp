/*
 * Supplies a circle to the outline cache in Collider2D, with the radius and scale as its part of
 * the key.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldHasher.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(CircleCollider2D, Collider2D, _radius);

void CircleCollider2D::AddShapeInputs(FieldHasher& h) const {
    const Vector3 scale = transform().lossyScale();
    h.Add(_radius).Add(scale.x).Add(scale.y);
}

Shape2D CircleCollider2D::BuildWorldShape() const {
    Vector3 scale = transform().lossyScale();
    Vector3 c = transform().TransformPoint(Vector3(_offset));
    // The sign is dropped because mirrored objects have negative scale: radius 0.5 at scale (-3,
    // 2) gives 1.5.
    return Shape2D::Circle({c.x, c.y}, _radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace vk
