/*
 * Puts a local box into the world for 3D ray casts. While enabled it stands in the list that
 * Physics walks, and Physics calls IntersectRay on it for each cast. Both geometry methods read
 * the transform afresh, so a moved object needs no notice here.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(BoxCollider, Component, _center, _size, _isTrigger);

// Physics holds plain pointers, so the box must leave the list before its memory goes.
BoxCollider::~BoxCollider() {
    Physics::Unregister(*this);
}
void BoxCollider::OnEnable() {
    Physics::Register(*this);
}
void BoxCollider::OnDisable() {
    Physics::Unregister(*this);
}

Bounds BoxCollider::bounds() const {
    Matrix4 m = transform().localToWorldMatrix();
    Vector3 h = _size * 0.5f;
    Vector3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
               std::numeric_limits<float>::max()};
    // Starts inside out, so the first corner sets both ends.
    Vector3 hi = -lo;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: i = 5 gives +x, -y, +z. All eight corners are needed
        // because a turned box can have its extremes at any of them.
        Vector3 corner{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z};
        Vector3 p = m.MultiplyPoint(_center + corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return Bounds::FromMinMax(lo, hi);
}

bool BoxCollider::IntersectRay(const Ray& ray, float& distance, Vector3& normal) const {
    // Work in the box's own space, where it is axis-aligned; the ray parameter stays the same.
    Matrix4 inv = transform().worldToLocalMatrix();
    Vector3 o = inv.MultiplyPoint(ray.origin);
    Vector3 d = inv.MultiplyVector(ray.direction);
    const float lo[3] = {_center.x - _size.x * 0.5f, _center.y - _size.y * 0.5f, _center.z - _size.z * 0.5f};
    const float hi[3] = {_center.x + _size.x * 0.5f, _center.y + _size.y * 0.5f, _center.z + _size.z * 0.5f};
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    bool inside = true;
    // The ray is inside the box where its stretches between the three pairs of faces overlap: from
    // the latest entry to the earliest exit.
    float tEnter = -std::numeric_limits<float>::infinity(), tExit = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (os[i] < lo[i] || os[i] > hi[i]) inside = false;
        // A ray parallel to these faces never crosses them; it misses if it starts outside them,
        // else this axis sets no limit.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < lo[i] || os[i] > hi[i]) return false;
            continue;
        }
        // With faces at -0.5 and 0.5, origin -3 and direction 1, t1 is 2.5 and t2 is 3.5.
        float t1 = (lo[i] - os[i]) / ds[i], t2 = (hi[i] - os[i]) / ds[i];
        float s = -1;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tEnter) {
            tEnter = t1;
            axis = i;
            sign = s;
        }
        tExit = std::min(tExit, t2);
    }
    // No axis was crossed if axis is still -1, and a negative entry lies behind the origin. A
    // start on the surface counts as inside.
    if (inside || axis < 0 || tEnter > tExit || tEnter < 0) return false;
    distance = tEnter;
    // Normals go through the inverse transpose so non-uniform scale keeps them perpendicular.
    Vector3 n{axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0};
    normal = Vector3{inv.At(0, 0) * n.x + inv.At(1, 0) * n.y + inv.At(2, 0) * n.z,
                     inv.At(0, 1) * n.x + inv.At(1, 1) * n.y + inv.At(2, 1) * n.z,
                     inv.At(0, 2) * n.x + inv.At(1, 2) * n.y + inv.At(2, 2) * n.z}
                 .Normalized();
    return true;
}

}  // namespace vk
