/*
 * Converts between Euler angles in degrees and quaternions, and composes and applies rotations. In
 * a product the right-hand rotation acts first, and Euler and EulerAngles depend on that order.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <numbers>

namespace vk {
namespace {
constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.f;
constexpr float kRad2Deg = 180.f / std::numbers::pi_v<float>;

float NormalizeAngle(float deg) {
    float a = std::fmod(deg, 360.f);
    if (a < 0) a += 360.f;
    if (a >= 359.9995f) a = 0;
    return a;
}

// The axis must have unit length for the result to be a unit quaternion.
Quaternion AxisAngle(Vector3 axis, float rad) {
    float s = std::sin(rad * 0.5f);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(rad * 0.5f)};
}
}  // namespace

Quaternion Quaternion::Euler(Vector3 d) {
    Quaternion qx = AxisAngle({1, 0, 0}, d.x * kDeg2Rad);
    Quaternion qy = AxisAngle({0, 1, 0}, d.y * kDeg2Rad);
    Quaternion qz = AxisAngle({0, 0, 1}, d.z * kDeg2Rad);
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler() for the y * x * z order.
    float sinx = 2.f * (w * x - y * z);
    float ex;
    // Near 90 degrees either way the angle is pinned, as rounding can push sinx past 1, where asin
    // gives NaN.
    if (std::fabs(sinx) >= 0.99999f)
        ex = std::copysign(std::numbers::pi_v<float> / 2, sinx);
    else
        ex = std::asin(sinx);
    float ey = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y));
    float ez = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z));
    return {NormalizeAngle(ex * kRad2Deg), NormalizeAngle(ey * kRad2Deg), NormalizeAngle(ez * kRad2Deg)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates with two cross products instead of a matrix; needs a unit quaternion.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.f;
    return v + t * w + Vector3::Cross(u, t);
}

}  // namespace vk
