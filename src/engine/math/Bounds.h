#pragma once
// An axis-aligned box in world space: what renderers cover, for overlap tests and layout.

#include "engine/math/Vector.h"

namespace vk {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max);

    Vector3 size() const { return extents * 2.f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    // Grows the box to take in the point or the other box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(Vector3 point) const;
    // Touching faces count as overlapping.
    bool Intersects(const Bounds& other) const;
    bool operator==(const Bounds&) const = default;
};

}  // namespace vk
