#pragma once
// A rectangle of `size` centred on the offset, turned and scaled with the object.

#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

class BoxCollider2D : public Collider2D {
    VK_REFLECTABLE;

public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;

    Vector2 size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

protected:
    Shape2D BuildWorldShape() const override;
    void AddShapeInputs(FieldHasher& hasher) const override;

private:
    Vector2 _size{1, 1};
};

}  // namespace vk
