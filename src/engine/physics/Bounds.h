/*
 * Stores a box as centre and half-size and derives its corners on demand for point and overlap
 * tests.
 */
#pragma once
// An axis-aligned box in world space: centre and half-size.

#include <algorithm>

#include "engine/math/Vector.h"

namespace vk {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    // Expects min <= max on each axis: 2 and 6 give centre 4 and extent 2.
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.f; }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Boxes that only touch count as intersecting, as the comparisons include equality.
    bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
};

}  // namespace vk
