#pragma once
// Column-major 4x4 matrix for the transform hierarchy and the camera.

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace vk {

struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // m[col * 4 + row]

    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }

    static Matrix4 Identity() { return {}; }
    static Matrix4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);

    Matrix4 operator*(const Matrix4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    // The point (x, y, 0) for a matrix whose last row is 0 0 0 1, as every transform's is: what sprites and
    // texts put their corners through, with the same roundings as MultiplyPoint.
    Vector3 MultiplyPlanePoint(float x, float y) const {
        return {m[0] * x + m[4] * y + m[12], m[1] * x + m[5] * y + m[13], m[2] * x + m[6] * y + m[14]};
    }
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4 Inverse() const;
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
};

}  // namespace vk
