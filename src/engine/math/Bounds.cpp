/*
 * Implements box operations by turning the stored centre and half size into low and high corners,
 * working on those, and converting back.
 */
#include "engine/math/Bounds.h"

#include <algorithm>

namespace vk {

// Corners 2 and 6 on an axis give centre 4 and extent 2. Each lo must not exceed its hi, or the
// extent turns negative.
Bounds Bounds::FromMinMax(Vector3 lo, Vector3 hi) {
    Bounds b;
    b.center = (lo + hi) * 0.5f;
    b.extents = (hi - lo) * 0.5f;
    return b;
}

void Bounds::Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    *this = FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                       {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
}

// Two opposite corners are enough, because the sides follow the axes.
void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min());
    Encapsulate(other.max());
}

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a = min(), b = max(), c = o.min(), d = o.max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
}

}  // namespace vk
