/*
 * Registers 2D colliders with Physics2D while they are enabled and keeps their world outlines.
 * WorldShape checks the cache on each call and asks the derived class for a new outline only when
 * something changed; bounds and point tests go through it.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cstring>

#include "engine/base/FieldHasher.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(Collider2D, Component, _offset, _isTrigger);

Collider2D::~Collider2D() {
    Physics2D::Unregister(*this);
}

void Collider2D::OnEnable() {
    // Taken anew at each enable, so switching a collider off and on changes its order.
    _enableOrder = Physics2D::Register(*this);
}
void Collider2D::OnDisable() {
    Physics2D::Unregister(*this);
}

Shape2D Collider2D::WorldPolygon(const std::vector<Vector2>& localPoints) const {
    Matrix4 m = transform().localToWorldMatrix();
    std::vector<Vector2> points;
    points.reserve(localPoints.size());
    for (auto p : localPoints) points.push_back(Vector2(m.MultiplyPoint(Vector3(_offset + p))));
    return Shape2D::Polygon(std::move(points));
}

const Shape2D& Collider2D::WorldShape() const {
    ShapeCache& cache = _shapeCache;
    const Matrix4& m = transform().localToWorldMatrix();
    FieldHasher h;
    h.Add(_offset.x).Add(_offset.y);
    AddShapeInputs(h);
    // The hash covers the fields and the byte comparison covers the transform; either one
    // differing forces a rebuild.
    if (!cache.valid || cache.inputs != h.value() || std::memcmp(&cache.matrix, &m, sizeof m) != 0) {
        cache.shape = BuildWorldShape();
        cache.matrix = m;
        cache.inputs = h.value();
        cache.valid = true;
    }
    return cache.shape;
}

float Collider2D::depth() const {
    return transform().position().z;
}

Bounds Collider2D::bounds() const {
    const Shape2D& s = WorldShape();
    float z = depth();
    if (s.circle) return {{s.center.x, s.center.y, z}, {s.radius, s.radius, 0}};
    // An outline without points has no first point to start from, so it gives a box of zero size
    // at the object's position.
    if (s.points().empty()) return {{transform().position()}, {}};
    Vector3 lo{s.points()[0].x, s.points()[0].y, z}, hi = lo;
    for (auto p : s.points()) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), z};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), z};
    }
    return Bounds::FromMinMax(lo, hi);
}

}  // namespace vk
