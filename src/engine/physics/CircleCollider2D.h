#pragma once
// A circle of `radius` around the offset; the object's larger scale axis scales it.

#include "engine/physics/Collider2D.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class CircleCollider2D : public Collider2D {
    VK_REFLECTABLE;

public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D&) = default;

    float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

protected:
    Shape2D BuildWorldShape() const override;
    void AddShapeInputs(FieldHasher& hasher) const override;

private:
    float _radius = 0.5f;
};

}  // namespace vk
