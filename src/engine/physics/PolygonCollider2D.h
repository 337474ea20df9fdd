#pragma once
// An outline through `points` (local, in order; concave allowed), moved by the offset.

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class PolygonCollider2D : public Collider2D {
    VK_REFLECTABLE;

public:
    PolygonCollider2D() = default;
    PolygonCollider2D(const PolygonCollider2D&) = default;

    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> points) { _points = std::move(points); }

protected:
    Shape2D BuildWorldShape() const override;
    void AddShapeInputs(FieldHasher& hasher) const override;

private:
    // The platform's default outline: a pentagon of unit size.
    std::vector<Vector2> _points{{0, 0.5f}, {-0.48f, 0.15f}, {-0.29f, -0.4f}, {0.29f, -0.4f}, {0.48f, 0.15f}};
};

}  // namespace vk
