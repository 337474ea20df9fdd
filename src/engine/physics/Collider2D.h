#pragma once
// Base of the 2D colliders: an outline on the object's plane (world z of its transform), with an offset, a
// trigger flag, and the object's tag and layer. Enabled colliders on active objects take part in the queries.
// The world outline is kept while the transform's matrix and the collider's fields stay as they were (the
// pointer and the triggers ask for it many times a frame), so a change of size, offset or transform is
// still seen at once.

#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"
#include "engine/object/Component.h"
#include "engine/object/RunTime.h"
#include "engine/physics/Shape2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

class FieldHasher;

class Collider2D : public Component {
    VK_REFLECTABLE;

public:
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

    // The world-space outline.
    const Shape2D& WorldShape() const;
    Bounds bounds() const;
    bool OverlapPoint(Vector2 point) const { return WorldShape().Contains(point); }
    // The world z of the plane it lies on.
    float depth() const;
    // Grows each time a collider is enabled: later ones count as lying on top among equals.
    std::uint64_t enableOrder() const { return _enableOrder; }

protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;
    ~Collider2D() override;
    void OnEnable() override;
    void OnDisable() override;
    // The outline through local points (offset added) in world space.
    Shape2D WorldPolygon(const std::vector<Vector2>& localPoints) const;
    // The outline worked out from the transform and the fields.
    virtual Shape2D BuildWorldShape() const = 0;
    // The fields of the kind of collider that shape its outline.
    virtual void AddShapeInputs(FieldHasher& hasher) const = 0;

    Vector2 _offset;
    bool _isTrigger = false;

private:
    struct ShapeCache {
        bool valid = false;
        Matrix4 matrix;
        std::uint64_t inputs = 0;
        Shape2D shape;
    };
    RunTime<std::uint64_t> _enableOrder;
    mutable RunTime<ShapeCache> _shapeCache;
};

}  // namespace vk
