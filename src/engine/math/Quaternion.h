#pragma once
// Rotations. The game is 2D, so most rotations are about z, but the interrogation room casts rays in 3D.

#include "engine/math/Vector.h"

namespace vk {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion Identity() { return {}; }
    // Degrees, applied z then x then y, as the editor shows them.
    static Quaternion Euler(Vector3 degrees);
    Vector3 EulerAngles() const;
    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace vk
